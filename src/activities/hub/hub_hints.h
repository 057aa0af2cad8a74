#pragma once

#include <map>
#include <memory>

#include "tables/enums.h"
#include "ui/hints/hint_system.h"

namespace legions {

/// The red dot of a hub: lit only through its children, one for each activity type whose page has a dot. Each tab of
/// the hub shows the child of its type.
class HubHint : public HintSystem {
public:
    using Make = std::shared_ptr<HintSystem> (*)();
    using Kinds = std::map<E_g_activity_type, Make>;

    /// Null for a type without a dot.
    std::shared_ptr<HintSystem> child(E_g_activity_type type) const;

protected:
    HubHint(E_g_function function, const Kinds& kinds);

private:
    std::map<E_g_activity_type, std::shared_ptr<HintSystem>> children_;
};

/// The dot of the timed activities' button. In the child's own file:
/// `const ActivitiesHint::Child<OncePayHint> hint(E_g_activity_type::once_pay);`.
class ActivitiesHint final : public HubHint {
public:
    template <class T>
    struct Child {
        explicit Child(E_g_activity_type type) {
            kinds()[type] = []() -> std::shared_ptr<HintSystem> { return std::make_shared<T>(); };
        }
    };

    ActivitiesHint();

private:
    static Kinds& kinds();
};

/// The dot of the benefits' button, with children as `BenefitHint::Child<FundHint> hint(E_g_activity_type::fund);`.
class BenefitHint final : public HubHint {
public:
    template <class T>
    struct Child {
        explicit Child(E_g_activity_type type) {
            kinds()[type] = []() -> std::shared_ptr<HintSystem> { return std::make_shared<T>(); };
        }
    };

    BenefitHint();

private:
    static Kinds& kinds();
};

}  // namespace legions
