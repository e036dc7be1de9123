#include "progression/VFXCoins.h"

#include "delivery/UIManager.h"
#include "engine/core/Singleton.h"

void VFXCoins::Awake() { (void)RegisterSingleton(Instance, *this); }

void VFXCoins::AddCash(int /*coins*/, int /*tips*/) {
    if (UIManager* ui = UIManager::Instance.get()) ui->UpdateCoinText();
}
