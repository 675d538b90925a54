#pragma once

#include <functional>
#include <optional>
#include <string>

enum class PurchaseOutcome { Delivered, Cancelled, Failed };

// The catalogue of products, and paying for one.
class Purchases {
 public:
  virtual ~Purchases() = default;

  // Nothing when the catalogue lacks the product.
  virtual std::optional<std::string> PriceText(const std::string& product) const = 0;
  virtual void Buy(const std::string& product, std::function<void(PurchaseOutcome)> answer) = 0;
};

enum class UpdateAvailability { UpToDate, Available, Failed };

// Newer versions of the application.
class AppUpdate {
 public:
  virtual ~AppUpdate() = default;

  virtual void Check(std::function<void(UpdateAvailability)> answer) = 0;
  // Covers the screen until the update is done.
  virtual void Install(std::function<void(bool succeeded)> answer) = 0;
};
