/*
 * Turns joystick values into channel values without keeping any state. CombineAxis sends each
 * assigned function through CalibratedAxis and merges the results; SpeedbrakeSmoothed goes through
 * CombineAxis and then AverageAxis, taking the previous smoothed value as an argument. FlapsOutput
 * works straight from the lever's record. Spans and sums are formed in 64 bits and cut to the axis
 * limits before they become 32-bit results.
 */
#include "controller/app/axis_arithmetic.h"

#include <algorithm>
#include <cmath>

#include "framework/rtl/arith.h"
#include "framework/rtl/floattext.h"

namespace trelvik {

namespace {

// Must stay the number that AxisStem gives to SPEEDBRAKE, as it indexes the axis records directly.
constexpr int kSpeedbrakeFunction = 36;
constexpr double kSpeedbrakeArmed = 4800;

std::int64_t Span(std::int64_t a, std::int64_t b) { return a > b ? a - b : b - a; }

std::int32_t Limit(std::int64_t value, std::int64_t low, std::int64_t high) {
  return static_cast<std::int32_t>(std::clamp(value, low, high));
}

}  // namespace

std::int32_t AxisValueFromPosition(std::int32_t position) {
  return static_cast<std::int32_t>((static_cast<std::int64_t>(position) >> 1) - kAxisLimit);
}

// The value is scaled by the calibrated span. With -16383..16383 the span is 32766, so 8000
// becomes 8000.24 and is cut to 8000; one-sided that gives (8000 + 16383) / 2 = 12191.5, rounded
// to 12192. The one-sided path returns before the null zone is read.
std::int32_t CalibratedAxis(const AxisAssignment& axis, bool oneSided) {
  const std::int64_t r = Span(axis.high, axis.low);
  if (r == 0) return 0;
  const double x = static_cast<double>(fw::Trunc(32767.0 / static_cast<double>(r) * axis.value));
  if (oneSided) {
    const double half = (x + kAxisLimit) / 2;
    return Limit(fw::Round(axis.reverse ? kAxisLimit - half : half), 0, kAxisLimit);
  }
  const std::int64_t centre = axis.low + r / 2;
  const bool outside = axis.value > centre + axis.null_zone || axis.value < centre - axis.null_zone;
  if (!outside) return 0;
  const std::int64_t y = static_cast<std::int64_t>(axis.reverse ? -x : x);
  return Limit(y, -kAxisLimit, kAxisLimit);
}

// Skipped functions stay 0 and still count in the largest and smallest. So 5000 and 3000 with two
// unused places give 5000 + 0, and 5000 with -2000 gives 3000. The two sign checks matter only
// when all four inputs lie on one side, where the sum would count two of them.
std::int32_t CombineAxis(const AxisRecords& axes, const std::array<int, 4>& functions, bool oneSided) {
  std::array<std::int32_t, 4> inputs{};
  for (std::size_t i = 0; i < functions.size(); ++i) {
    const int f = functions[i];
    if (f < 1 || f > kAxisFunctions) continue;
    const AxisAssignment& axis = axes[static_cast<std::size_t>(f)];
    if (axis.axis < 1) continue;
    inputs[i] = CalibratedAxis(axis, oneSided);
  }
  const std::int64_t largest = *std::max_element(inputs.begin(), inputs.end());
  const std::int64_t smallest = *std::min_element(inputs.begin(), inputs.end());
  std::int64_t combined = largest + smallest;
  if (largest > 0 && smallest > 0) combined = largest;
  if (largest < 0 && smallest < 0) combined = smallest;
  return Limit(combined, -kAxisLimit, kAxisLimit);
}

// Each step halves the distance, 0 towards 1000 giving 500, then 750; the 0.5 test ends an
// approach that would otherwise creep on in ever smaller steps.
double AverageAxis(double next, double previous) {
  if (std::fabs(next - previous) <= 0.5) return next;
  const double halfway = previous + (next - previous) * 0.5;
  return fw::StrToFloat(fw::FloatToStrF(halfway, fw::ffFixed, 10, 7));
}

// Full below 1 knot, nothing from 1 to 30, then rising by 0.034 a knot: 0.51 at 45 knots and 1
// from about 59.4.
double RudderFactor(double knots) {
  double factor = knots < 1 ? 1 : 0;
  if (knots > 30) factor = std::min((knots - 30) * 0.034, 1.0);
  return factor;
}

// The tiller fades the other way: full up to 40 knots, 0.5 at 50 and nothing from 60.
double TillerFactor(double knots) {
  if (knots >= 60) return 0;
  return std::min((60 - knots) * 0.05, 1.0);
}

std::int32_t DimmerCommandValue(std::int32_t value) {
  return static_cast<std::int32_t>(10 * fw::Trunc((static_cast<double>(value) + kAxisLimit) / 128 * 0.1));
}

double SpeedbrakeSmoothed(const AxisRecords& axes, double smoothed) {
  const AxisAssignment& brake = axes[kSpeedbrakeFunction];
  const double arm = brake.null_zone;
  const double v = brake.value;
  if (!brake.reverse) {
    const double s = static_cast<double>(Span(brake.high, brake.low));
    // With a span of 32766 and ARM at -8000 the band runs from -11576.6 to -4423.4; a lower value
    // falls through to the retracted test.
    if (v >= arm - 0.1 * s - 300 && v <= arm + 0.1 * s + 300) return kSpeedbrakeArmed;
    if (v < arm - 0.1 * s) return 0;
  } else {
    const double s = std::fabs(static_cast<double>(brake.high) + brake.low);
    if (v >= arm + 0.1 * s - 300 && v <= arm + 0.1 * s + 300) return kSpeedbrakeArmed;
    if (v > arm - 0.1 * s) return 0;
  }
  // Works on a copy so that the caller's calibration keeps its own low end. The ARM position left
  // in null_zone does not act as a dead zone, because the one-sided calibration ignores that
  // field.
  AxisRecords fromArm = axes;
  fromArm[kSpeedbrakeFunction].low = brake.null_zone;
  return AverageAxis(CombineAxis(fromArm, {kSpeedbrakeFunction, 0, 0, 0}, true), smoothed);
}

std::int32_t SpeedbrakeOutput(double smoothed) {
  return static_cast<std::int32_t>(std::max<std::int64_t>(fw::Round(smoothed), 0));
}

std::int32_t FlapsOutput(const AxisAssignment& flaps, bool b777) {
  const double r = static_cast<double>(Span(flaps.high, flaps.low));
  if (r == 0) return 0;
  // Adding r / 2 moves a range centred on 0 to start at 0, and w / 2 makes the cut pick the
  // nearest detent. On the 737 with a span of 32766, w is 4095.75, so value 0 gives 4.5, detent 4
  // and output 8192.
  const double w = r / (b777 ? 7 : 8);
  const std::int64_t detent = fw::Trunc((flaps.value + w / 2 + r / 2) / w);
  // Below the lowest detent (a lever under its calibrated low end) is the lowest detent.
  const std::int64_t output = std::clamp<std::int64_t>(fw::Round(static_cast<double>(detent) * w / 2), 0, kAxisLimit);
  return static_cast<std::int32_t>(flaps.reverse ? kAxisLimit - output : output);
}

}  // namespace trelvik
