// The add-ons' data areas as the end-to-end tests feed them through the SimConnect.dll stand-in, byte by byte.
#pragma once

#include <cstdint>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "sim/run/flight.h"

namespace e2e {

// One client-data area of the add-on, all zero to begin with.
class AddonArea {
 public:
  AddonArea(std::string name, std::size_t size) : name_(std::move(name)), bytes_(size, 0) {}
  std::string Request() const { return trelvikrun::ClientDataRequest(name_, bytes_); }

 protected:
  template <class Value>
  void Put(std::size_t at, Value value) {
    std::memcpy(bytes_.data() + at, &value, sizeof value);
  }
  void Byte(std::size_t at, std::uint8_t value) { bytes_[at] = value; }

 private:
  std::string name_;
  std::vector<std::uint8_t> bytes_;
};

// The 737's area.
class Area737 : public AddonArea {
 public:
  Area737() : AddonArea("ORVA_QTX_Data", 668) {}
  Area737& Powered(bool on) {
    for (std::size_t bus = 101; bus <= 104; ++bus) Byte(bus, on ? 0 : 1);  // powered while any bus reads 0
    return *this;
  }
  Area737& Word(std::size_t at, std::uint16_t value) {
    Put(at, value);
    return *this;
  }
  Area737& Speed(float knots) {
    Put(260, knots);
    return *this;
  }
  Area737& Flag(std::size_t at, bool on) {
    Byte(at, on ? 1 : 0);
    return *this;
  }
};

}  // namespace e2e
