#pragma once

#include <QFontMetricsF>
#include <array>

#include "core/print/text_measure.h"

class QPaintDevice;

namespace velmora {

// Measures texts in the print fonts as the device lays them out, in points.
class QtTextMeasure : public TextMeasure {
 public:
  explicit QtTextMeasure(QPaintDevice& device);

  double Width(std::u16string_view text, TextStyle style) const override;
  double LineHeight(TextStyle style) const override;

 private:
  static constexpr int kStyles = 5;
  const QFontMetricsF& Metrics(TextStyle style) const;

  std::array<QFontMetricsF, kStyles> metrics_;
  double pointsPerPixel_;
};

}  // namespace velmora
