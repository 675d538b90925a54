#pragma once

#include <string>

#include "platform/platform.h"
#include "platform/services/app_store.h"
#include "shop/products.h"

// The one entry by which a product is granted, and the store's side of buying one: its price
// labels, and the overlay that blocks the shop while the store answers.
class InApp_Store : public Component {
 public:
  // Asks the store. A delivered product is granted once; nothing else grants anything.
  void BuyProduct(const std::string& product);

  void UnlockContent(const std::string& product);
  void Check_Price();

  void ShowLoadingImage();
  void HideLoadingImage();

  void Bind(Binder& bind) override;
  void OnStart() override { Check_Price(); }

 private:
  void Answered(const std::string& product, PurchaseOutcome outcome);
  void GrantContents(const Product& product);
};

// A label that shows a product's price from the store's catalogue, or crossed out, the price of
// the product that it is compared with. A product that the catalogue lacks leaves the text alone.
class PriceTag : public Component {
 public:
  void Fill();

  void Bind(Binder& bind) override;
  void OnCreate() override { Fill(); }

  std::string product;
};
