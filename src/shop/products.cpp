/*
 * Looks products up by identifier with a linear search of the table, and supplies a general
 * picture for unknown ones.
 */
#include "shop/products.h"

#include <algorithm>

const Product* FindProduct(std::string_view id) {
  const auto* found = std::ranges::find(kProducts, id, &Product::id);
  return found == kProducts.end() ? nullptr : found;
}

std::string_view ProductPicture(std::string_view id) {
  const Product* product = FindProduct(id);
  return product == nullptr ? "icons/shop" : product->picture;
}
