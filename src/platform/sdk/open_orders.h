#pragma once

#include <string>

/// The numbers of the payment orders that are under way, kept in the preferences at the platform's request.
namespace legions::OpenOrders {

void save(const std::string& orderNumber);
/// Only its first entry.
void remove(const std::string& orderNumber);

}  // namespace legions::OpenOrders
