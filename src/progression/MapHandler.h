#pragma once
// The map screen: the courier's icon, the open districts, and where bicycles, party orders and
// VIP investors wait. The icons are refreshed each time the map opens; only the courier's icon
// follows every frame while the map is shown.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

class MapHandler : public Component {
public:
    static inline Ref<MapHandler> inst;

    Ref<Transform> startpoint;  // the world point the map's origin stands for
    Ref<GameObject> lock2Obj, lock3Obj, lock4Obj, lock5Obj, lock6Obj;
    Ref<Image> unlock2Img, unlock3Img, unlock4Img, unlock5Img, unlock6Img;  // drawn once open
    Ref<GameObject> Block2Foods, Block3Foods, Block4Foods, Block5Foods, Block6Foods;
    Ref<GameObject> block1_1IceCreamShopObj;
    Ref<RectTransform> playerIcon;
    Ref<RectTransform> content;
    Ref<GameObject> bgObj;
    float xDiff = 0.0f;  // map units per world unit along world z
    float yDiff = 0.0f;  // map units per world unit along world x
    // Drawn with the map's art: where the content's bottom edge hangs, and how far it follows
    // the courier's icon sideways.
    float contentY = -728.0f;
    float contentFollow = -0.5f;
    Ref<ScrollRect> scrollView;  // when set, keeps the opening scroll within the content's ends
    std::vector<Ref<GameObject>> allCyclesObjs;  // parallel to the courier's speed-up bicycles
    Ref<GameObject> block1_1Vip, block2Vip, block3Vip, block4Vip, block5Vip, block6Vip;
    Ref<GameObject> block1_1ParyObj, block2ParyObj, block3ParyObj, block4ParyObj, block5ParyObj,
        block6ParyObj;

    // Refreshes every icon; called when the map opens.
    void Init();
    // District 2..6 is open: its lock goes, its picture and food icons show.
    void ShowDistrict(int district);

protected:
    void Awake() override;
    void Update() override;

private:
    void PlacePlayerIcon();
};
