/*
 * Cuts the resource name after its last slash: "ui/icons/gear" gives "gear".
 */
#include "engine/core/Asset.h"

namespace Engine {

std::string Asset::GetName() const {
    const auto slash = resourceName_.rfind('/');
    return slash == std::string::npos ? resourceName_ : resourceName_.substr(slash + 1);
}

}  // namespace Engine
