#pragma once
// The object templates of the city: a customer for every food and quantity of the layout, the
// party-order and VIP figures, the carried box, the emotes, the tutorial hint and arrow, the
// staff employee and the praise text.
#include <vector>

#include "engine/core/Template.h"
#include "world/CityAnimations.h"
#include "world/CityLayout.h"

class Scene;

struct CityTemplates {
    struct Customer {
        CustomerKind kind;
        TemplateRef figure;
    };
    std::vector<Customer> customers;  // in the layout's order
    TemplateRef partyOrder;
    TemplateRef vipInvestor;
    TemplateRef foodBox;
    std::vector<TemplateRef> happyEmotes;
    std::vector<TemplateRef> sadEmotes;
    TemplateRef hint;
    TemplateRef arrow;
    TemplateRef staffEmployee;
    TemplateRef awesomeText;

    // Every customer template that wants one of `foods`, in the layout's order.
    [[nodiscard]] std::vector<TemplateRef> CustomersWanting(const std::vector<FoodType>& foods) const;

    [[nodiscard]] static CityTemplates Build(Scene& scene, const CityLayout& layout,
                                             const CityAnimations& animations);
};
