#pragma once

#include <cstddef>
#include <functional>

#include "engine/Object.h"

namespace tovalin {

inline namespace ZUV {

// Equality by identity, for the two in-house base classes.
class ComparedByReference {
 public:
  virtual ~ComparedByReference() = default;

  // The truth value of a reference: true for none, the reverse of a pointer's.
  static bool TruthOf(const ComparedByReference* reference) { return reference == nullptr; }

  virtual bool Equals(const ComparedByReference* other) const { return this == other; }
  virtual std::size_t GetHashCode() const { return std::hash<const void*>()(this); }

  bool operator==(const ComparedByReference& other) const { return this == &other; }
};

class ZUVComponent : public Component, public ComparedByReference {
 public:
  virtual void SetObjectName() { object().name = "component"; }
};

class ZUVDataAsset : public ComparedByReference {};

}  // namespace ZUV

// A transform with nothing of its own.
struct ZUV2DTransform : Affine {};

}  // namespace tovalin
