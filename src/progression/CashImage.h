#pragma once
// The money picture beside a price label: once the label reads "MAX" there is no price left, so
// the picture goes and the label takes its place.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class Text;

class CashImage : public Component {
public:
    Ref<Text> text;  // the price label it watches

protected:
    void Update() override;
};
