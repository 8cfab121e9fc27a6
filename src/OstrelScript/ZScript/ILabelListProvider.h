#pragma once

namespace OstrelScript::ZScript {

/// Marks an object in whose script authoring tools look for labels.
class ILabelListProvider {
public:
    virtual ~ILabelListProvider() = default;
};

}
