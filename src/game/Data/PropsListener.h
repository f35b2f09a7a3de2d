#pragma once

namespace Zembra::Korvan {

/// Hears the outcome of one of the database's purchases, inside the call.
class PropsListener {
public:
    virtual ~PropsListener() = default;

    virtual void OnBuySuccess() = 0;
    virtual void OnBuyFail() = 0;
};

} // namespace Zembra::Korvan
