#include "ui/toolkit/lazy_icon.h"

#include <QIconEngine>
#include <QPainter>
#include <memory>
#include <optional>
#include <utility>

namespace velmora {

namespace {

// The icon made on first need, shared by every copy of the engine.
class MadeOnce {
 public:
  explicit MadeOnce(std::function<QIcon()> make) : make_(std::move(make)) {}

  const QIcon& icon() {
    if (!icon_) icon_ = make_();
    return *icon_;
  }

 private:
  std::function<QIcon()> make_;
  std::optional<QIcon> icon_;
};

// Hands every question about pictures to the icon made once; sizes here are device pixels
// already, so the made icon is asked at a device pixel ratio of 1.
class LazyIconEngine : public QIconEngine {
 public:
  explicit LazyIconEngine(std::shared_ptr<MadeOnce> made) : made_(std::move(made)) {}

  void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
    made_->icon().paint(painter, rect, Qt::AlignCenter, mode, state);
  }
  QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
    return made_->icon().actualSize(size, mode, state);
  }
  QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
    return made_->icon().pixmap(size, 1.0, mode, state);
  }
  QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override {
    return made_->icon().availableSizes(mode, state);
  }
  // Answered without making the icon: Qt asks it of every icon a window is given.
  bool isNull() override { return false; }
  QIconEngine* clone() const override { return new LazyIconEngine(made_); }

 private:
  std::shared_ptr<MadeOnce> made_;
};

}  // namespace

QIcon MakeLazyIcon(std::function<QIcon()> make) {
  return QIcon(new LazyIconEngine(std::make_shared<MadeOnce>(std::move(make))));
}

}  // namespace velmora
