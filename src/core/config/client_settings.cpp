#include "core/config/client_settings.h"

namespace legions {

ClientSettings& ClientSettings::current() {
    static ClientSettings settings;
    return settings;
}

}  // namespace legions
