#pragma once

namespace Porvan::Menu {

/// Opens the store on one of its panels.
class IStoreBehaviour {
public:
    virtual ~IStoreBehaviour() = default;

    virtual void OpenStoreCoins() = 0;
    virtual void OpenStoreKeys() = 0;
};

}
