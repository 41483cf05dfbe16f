/*
 * Supplies the starting rows as a fixed list whose codes carry the kind digit FormCategoryCode
 * uses: 0 for income, 1 for expenditure.
 */
#include "core/categories/standard_categories.h"

namespace velmora {

std::vector<CategoryRow> StandardCategories() {
  return {
      {u"001", u"給料"},   {u"002", u"賞与"},   {u"003", u"臨時収入"}, {u"004", u"その他収入"},
      {u"101", u"食費"},   {u"102", u"日用品"}, {u"103", u"住居費"},   {u"104", u"水道光熱費"},
      {u"105", u"通信費"}, {u"106", u"交通費"}, {u"107", u"医療費"},   {u"108", u"教育費"},
      {u"109", u"衣服費"}, {u"110", u"交際費"}, {u"111", u"娯楽費"},   {u"112", u"保険料"},
      {u"113", u"税金"},   {u"114", u"雑費"},
  };
}

}  // namespace velmora
