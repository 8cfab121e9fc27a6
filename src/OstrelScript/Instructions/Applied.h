#pragma once

#include "OstrelScript/Instructions/Definition.h"

namespace OstrelScript::Instructions {

/// The instruction of a kind that is one call of one service: it runs the definition's `Apply(Service&)`.
template <class TData, class Service>
class Applied final : public OneShot<TData> {
public:
    Applied(const TData& definition, Service& service) : OneShot<TData>(definition), service(service) {}

    void PreUpdate(IRegisters&) override { this->data.Apply(service); }

private:
    Service& service;
};

}
