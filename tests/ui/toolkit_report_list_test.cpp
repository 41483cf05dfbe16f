/*
 * Covers the report list in three layers: the model's rows and sub-items, the view's column
 * widths, selection and clicks, and the view's own header against that of a plain QTableView.
 * Items are counted from 1 in the list's own calls, with 0 for no selection, while Qt's model
 * indexes count from 0. Column widths are given in twips, 15 to a pixel, and the view tests check
 * the pixels that come out after layout.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QHeaderView>
#include <QImage>
#include <QMouseEvent>
#include <QTableView>

#include "support/row_click.h"
#include "ui/toolkit/report_list.h"
#include "ui/toolkit/report_list_view.h"

namespace velmora {
namespace {

// In pixels these are 1000 / 15 = 67 after rounding, 160 and 80, which together make the 307 used
// below.
std::vector<ReportColumn> ThreeColumns() {
  return {
      {"日付", 1000, Qt::AlignLeft}, {"内訳", 2400, Qt::AlignLeft}, {"金額", 1200, Qt::AlignRight}};
}

QStringList Texts(const ReportListModel& model) {
  QStringList texts;
  for (int index = 1; index <= model.Count(); ++index) texts.append(model.Text(index));
  return texts;
}

TEST(ReportListModelTest, AddsAtEndOrAtIndexRemovesAndReadsBack) {
  ReportListModel model(ThreeColumns());
  EXPECT_EQ(model.AddItem("a"), 1);
  EXPECT_EQ(model.AddItem("c"), 2);
  EXPECT_EQ(model.AddItem("b", 2), 2);  // takes index 2, "c" moves down
  model.SetSubItem(2, 1, "内訳 ");
  model.SetSubItem(2, 2, "abc");
  EXPECT_EQ(Texts(model), (QStringList{"a", "b", "c"}));
  EXPECT_EQ(model.SubItem(2, 1), "内訳 ");
  EXPECT_EQ(model.SubItem(2, 2), "abc");
  EXPECT_EQ(model.SubItem(3, 1), "");
  // Item 2 is row 1 for Qt, while the column number is the same in both ways of counting.
  EXPECT_EQ(model.data(model.index(1, 2), Qt::DisplayRole).toString(), "abc");

  model.RemoveItem(1);
  EXPECT_EQ(Texts(model), (QStringList{"b", "c"}));
  // The sub-items travel with their row: "b" was item 2 and is item 1 once "a" is gone.
  EXPECT_EQ(model.SubItem(1, 2), "abc");
  model.Clear();
  EXPECT_EQ(model.Count(), 0);
}

TEST(ReportListModelTest, HeadersAndAlignmentComeFromTheColumns) {
  ReportListModel model(ThreeColumns());
  model.AddItem("x");
  EXPECT_EQ(model.columnCount(), 3);
  EXPECT_EQ(model.headerData(2, Qt::Horizontal, Qt::DisplayRole).toString(), "金額");
  const auto alignment = [&](int column) {
    // The mask drops any vertical alignment the model adds, leaving the horizontal part to
    // compare.
    return model.data(model.index(0, column), Qt::TextAlignmentRole).value<Qt::Alignment>() &
           Qt::AlignHorizontal_Mask;
  };
  EXPECT_EQ(alignment(0), Qt::AlignLeft);
  EXPECT_EQ(alignment(2), Qt::AlignRight);
}

// Each "#" is replaced by the same digit and other characters stay, giving one sample for each
// digit from 0 to 9, so that a width can be measured whichever digit is widest.
TEST(ReportListModelTest, EveryDigitFillsAShape) {
  EXPECT_EQ(EveryDigitIn("#/##.x"),
            (QStringList{"0/00.x", "1/11.x", "2/22.x", "3/33.x", "4/44.x", "5/55.x", "6/66.x",
                         "7/77.x", "8/88.x", "9/99.x"}));
}

class ReportListViewTest : public ::testing::Test {
 protected:
  // The model goes in before the widths, because the header has no sections to size until it knows
  // the columns. Showing the view and running the events lets the layout settle before a test
  // measures it.
  void SetUp() override {
    for (const char* text : {"c", "a", "b"}) model.AddItem(text);
    view.setModel(&model);
    view.SetColumnWidths(model.columns());
    view.resize(400, 200);
    view.show();
    QApplication::processEvents();
  }

  // Turns the item number into Qt's row and clicks in the second column, so a click beside the
  // first column's text must count as well.
  void Click(int index) { testing::ClickRow(view, index - 1, 1); }

  // Declared before the view, so that it is destroyed after the view that uses it.
  ReportListModel model{ThreeColumns()};
  ReportListView view;
};

TEST_F(ReportListViewTest, ColumnWidthsComeFromTwips) {
  EXPECT_EQ(view.columnWidth(0), 67);
  EXPECT_EQ(view.columnWidth(2), 80);
}

TEST_F(ReportListViewTest, AShrinkableColumnGivesUpWhatTheInsideLacks) {
  // 1000 + 2400 + 1200 twips are 307 pixels; a list of 250 pixels lacks about 60 of them.
  view.resize(250, 200);
  QApplication::processEvents();
  EXPECT_GT(view.horizontalHeader()->length(), view.viewport()->width());

  view.SetShrinkableColumn(1);
  // No events are run in between: naming the shrinkable column must fit the widths at once.
  EXPECT_EQ(view.horizontalHeader()->length(), view.viewport()->width());
  EXPECT_EQ(view.columnWidth(2), 80);  // the amount stays whole

  view.resize(600, 200);  // room again: the column takes back its design width only
  QApplication::processEvents();
  EXPECT_EQ(view.columnWidth(1), 160);  // 2400 twips
}

TEST_F(ReportListViewTest, AShrinkableColumnGivesWayBelowAThirdDownToItsCaption) {
  // The list lacks 111 of the 307 pixels: more than two thirds of the description's 160.
  view.resize(200, 200);
  view.SetShrinkableColumn(1);
  QApplication::processEvents();
  EXPECT_EQ(view.horizontalHeader()->length(), view.viewport()->width());
  EXPECT_EQ(view.columnWidth(2), 80);  // the amount stays whole
}

TEST_F(ReportListViewTest, AColumnThatTakesTheSpareGrowsWithTheList) {
  // With the second argument true the column also grows past its design width: it gets what the
  // viewport leaves after 67 and 80 pixels.
  view.SetShrinkableColumn(1, true);
  view.resize(500, 200);
  QApplication::processEvents();
  EXPECT_EQ(view.horizontalHeader()->length(), view.viewport()->width());
  EXPECT_EQ(view.columnWidth(0), 67);
  EXPECT_EQ(view.columnWidth(2), 80);
}

TEST_F(ReportListViewTest, AFittedColumnTakesItsWidestTextUpToItsLimit) {
  view.FitColumnToTexts(0, {"x"}, 3000);  // a narrow text keeps the design width
  EXPECT_EQ(view.columnWidth(0), 67);
  // Forty wide letters need far more than the limit of 1500 twips, so the column stops at 1500 /
  // 15 = 100 pixels.
  view.FitColumnToTexts(0, {"x", QString(40, QLatin1Char('W'))}, 1500);
  EXPECT_EQ(view.columnWidth(0), 100);
  view.FitColumnToTexts(0, {}, 1500);  // back to the design width when the texts go
  EXPECT_EQ(view.columnWidth(0), 67);
  EXPECT_EQ(view.columnWidth(2), 80);
}

TEST_F(ReportListViewTest, SelectIndexSelectsOneWholeRow) {
  EXPECT_EQ(view.SelectedIndex(), 0);
  view.SelectIndex(2);
  EXPECT_EQ(view.SelectedIndex(), 2);
  view.SelectIndex(3);
  EXPECT_EQ(view.SelectedIndex(), 3);
  EXPECT_EQ(view.selectionModel()->selectedIndexes().size(), 3);  // every column of one row
  view.SelectIndex(0);
  EXPECT_EQ(view.SelectedIndex(), 0);
}

TEST_F(ReportListViewTest, ClickSelectsTheItemBeforeReportingIt) {
  // The selection is read inside the handler, since reading it after the click could not tell
  // which of the two came first.
  std::vector<std::pair<int, int>> clicks;  // reported index, selected index at that moment
  QObject::connect(&view, &ReportListView::ItemClicked,
                   [&](int index) { clicks.emplace_back(index, view.SelectedIndex()); });
  Click(3);
  Click(1);
  EXPECT_EQ(clicks, (std::vector<std::pair<int, int>>{{3, 3}, {1, 1}}));
}

// The list's own header measures its captions in its own font, once for each font; it must
// look and answer a click as the header that a table view makes for itself does.
class ReportListHeaderTest : public ReportListViewTest {
 protected:
  // The base set-up comes first, because the plain table copies the view's column widths and size.
  // With the same model, no highlighted sections and no row header, whatever still differs comes
  // from the header itself.
  void SetUp() override {
    ReportListViewTest::SetUp();
    plain.setModel(&model);
    plain.horizontalHeader()->setHighlightSections(false);
    plain.verticalHeader()->hide();
    for (int column = 0; column < 3; ++column) {
      plain.setColumnWidth(column, view.columnWidth(column));
    }
    plain.resize(view.size());
    plain.show();
    QApplication::processEvents();
  }

  void ExpectTheSameHeaders() {
    QHeaderView& ours = *view.horizontalHeader();
    QHeaderView& theirs = *plain.horizontalHeader();
    EXPECT_EQ(ours.sizeHint().height(), theirs.sizeHint().height());
    EXPECT_EQ(ours.height(), theirs.height());
    EXPECT_EQ(ours.sectionsClickable(), theirs.sectionsClickable());
    // Compares pixel by pixel, so font, captions, borders and section widths all have to agree.
    EXPECT_EQ(ours.grab().toImage(), theirs.grab().toImage());
  }

  QTableView plain;
};

TEST_F(ReportListHeaderTest, LooksAndPressesAsATableViewsOwn) { ExpectTheSameHeaders(); }

TEST_F(ReportListHeaderTest, GrowsWithALargerFont) {
  const int before = view.horizontalHeader()->height();
  QFont large = view.font();
  // Three times the present line height is large enough that the header must grow; a height kept
  // from the old font would fail here.
  large.setPixelSize(3 * QFontMetrics(large).height());
  view.setFont(large);
  plain.setFont(large);
  QApplication::processEvents();
  EXPECT_GT(view.horizontalHeader()->height(), before);
  ExpectTheSameHeaders();
}

}  // namespace
}  // namespace velmora
