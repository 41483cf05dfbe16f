/*
 * Gives each kind of print its Japanese name and page size.
 */
#include "core/print/print_kind.h"

namespace velmora {

std::u16string PrintKindName(PrintKind kind) {
  switch (kind) {
    case PrintKind::Ledger:
      return u"帳簿";
    case PrintKind::Summary:
      return u"月集計";
    case PrintKind::Trend:
      return u"残高推移";
    case PrintKind::Shares:
      return u"構成比";
    case PrintKind::Budget:
      return u"予算と実績";
    case PrintKind::Yearly:
      return u"年間集計";
  }
  // Reached only by a value outside the enumerators; without a default, compilers can warn of a
  // kind that has no case.
  return {};
}

PageSize DefaultPageSize(PrintKind kind) {
  return kind == PrintKind::Trend || kind == PrintKind::Yearly ? kA4Landscape : kA4Portrait;
}

}  // namespace velmora
