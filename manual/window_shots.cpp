// Makes the manual's pictures of the windows: the real program, offscreen, on a household's
// sample month, with every window opened from its menu item as a user opens it. Run by the
// build, so that the manual never shows a window as it was before a change.
//
// velmora_window_shots <images folder>

#include <QAction>
#include <QApplication>
#include <QDateTime>
#include <QDialog>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QProgressBar>
#include <QTemporaryDir>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <utility>

#include "core/categories/category_file.h"
#include "core/categories/standard_categories.h"
#include "core/encoding/cp932.h"
#include "core/program/program_files.h"
#include "core/program/program_state.h"
#include "ui/main/application_setup.h"
#include "ui/main/frm_main.h"
#include "ui/toolkit/app_context.h"

namespace velmora {
namespace {

void WriteCp932(const std::filesystem::path& file, std::u16string_view text) {
  std::ofstream(file, std::ios::binary) << EncodeCp932(text).value();
}

// December of a household of three: salary on the 25th, rent, the utilities, a school fee,
// the shopping of a month.
constexpr std::u16string_view kDecember =
    u"2026/12/01,103,家賃,85000\r\n"
    u"2026/12/01,105,携帯電話料金,6380\r\n"
    u"2026/12/02,101,スーパー さくら,4280\r\n"
    u"2026/12/03,106,定期券,12500\r\n"
    u"2026/12/05,102,ドラッグストア,1860\r\n"
    u"2026/12/06,101,パン屋,920\r\n"
    u"2026/12/08,104,電気料金,9870\r\n"
    u"2026/12/09,101,スーパー さくら,5120\r\n"
    u"2026/12/10,108,ピアノ教室,7000\r\n"
    u"2026/12/12,111,映画,3600\r\n"
    u"2026/12/13,104,ガス料金,6240\r\n"
    u"2026/12/15,107,歯医者,2900\r\n"
    u"2026/12/16,101,スーパー さくら,6350\r\n"
    u"2026/12/18,109,子どもの冬服,8900\r\n"
    u"2026/12/20,110,忘年会,5000\r\n"
    u"2026/12/23,101,クリスマスケーキ,4200\r\n"
    u"2026/12/25,001,給料,312000\r\n"
    u"2026/12/25,002,冬の賞与,450000\r\n"
    u"2026/12/26,112,生命保険,15400\r\n"
    u"2026/12/27,101,スーパー さくら,7800\r\n";

// The months before December: the salary and the main expenses, so that the year has a shape.
std::u16string EarlierMonth(int month) {
  const std::u16string m = month < 10 ? u"0" + std::u16string(1, u'0' + month)
                                      : u"1" + std::u16string(1, u'0' + month - 10);
  const std::u16string day = u"2026/" + m + u"/";
  return day + u"01,103,家賃,85000\r\n" + day + u"08,104,電気料金," +
         (month <= 3 ? u"11200" : u"8400") + u"\r\n" + day + u"12,101,スーパー さくら,42000\r\n" +
         day + u"25,001,給料,312000\r\n";
}

// The card statement of the household's December bill, as the card company's site gives it:
// the late November and early December rows, a refund, the total. Some rows are known: a rule
// sorts the motorway, the clothes and the phone, the history the supermarket; one the user
// typed already, two look like entries typed by hand under another name.
constexpr std::u16string_view kCardStatementName = u"カード明細_202612.csv";
constexpr std::u16string_view kCardStatement =
    u"ご利用日,ご利用店名・商品名,ご利用者,支払区分,ご利用金額\r\n"
    u"2026/11/18,ＥＴＣ　首都高速,本人,１回払い,1320\r\n"
    u"2026/11/22,ﾕﾆｸﾛ ｵﾝﾗｲﾝｽﾄｱ,家族,１回払い,5990\r\n"
    u"2026/11/27,スーパー さくら,本人,１回払い,3870\r\n"
    u"2026/11/29,ＡＭＡＺＯＮ．ＣＯ．ＪＰ,本人,１回払い,2480\r\n"
    u"2026/12/02,スーパー さくら,本人,１回払い,4280\r\n"
    u"2026/12/04,ＥＮＥＯＳ　さくら台ＳＳ,本人,１回払い,6150\r\n"
    u"2026/12/07,ＡＭＡＺＯＮ．ＣＯ．ＪＰ,本人,１回払い,-2480\r\n"
    u"2026/12/10,スーパーさくら 駅前店,本人,１回払い,5120\r\n"
    u"2026/12/12,ＴＯＨＯシネマズ,家族,１回払い,3600\r\n"
    u"2026/12/14,カフェ ひだまり,家族,１回払い,1180\r\n"
    u"2026/12/15,ドコモ ご利用料金,本人,１回払い,6380\r\n"
    u",,,ご利用合計,37890\r\n";

void WriteSampleHousehold(const std::filesystem::path& folder) {
  WriteCategoryRows(folder / kCategoryFileName, StandardCategories());
  for (int month = 1; month <= 11; ++month) {
    char name[16];
    std::snprintf(name, sizeof name, "2026%02d.vlm", month);
    WriteCp932(folder / name, EarlierMonth(month));
  }
  WriteCp932(folder / "202612.vlm", kDecember);
  WriteCp932(folder / kFixedEntriesFileName,
             u"1,103,家賃,85000\r\n1,105,携帯電話料金,6380\r\n26,112,生命保険,15400\r\n");
  WriteCp932(folder / kBudgetFileName,
             u"101,40000\r\n102,5000\r\n104,18000\r\n108,7000\r\n111,5000\r\n");
  WriteCp932(folder / kCategoryRulesFileName, u"ＥＴＣ,106\r\nユニクロ,109\r\nドコモ,105\r\n");
  WriteCp932(folder / kImportLayoutsFileName, u"既定の支払=114\r\n既定の入金=004\r\n");
  WriteCp932(folder / kCardStatementName, kCardStatement);
}

class SampleFacts : public ProcessFacts {
 public:
  explicit SampleFacts(std::filesystem::path folder) : folder_(std::move(folder)) {}
  std::filesystem::path ProgramFolder() const override { return folder_; }
  QDateTime Now() const override { return QDateTime(QDate(2026, 12, 28), QTime(20, 15)); }
  VersionNumbers Version() const override { return {1, 0, 3}; }

 private:
  std::filesystem::path folder_;
};

// Every window a menu item opens is shown, given time to read its files, taken as a picture
// and closed again; no question is ever answered but with its safe button.
class ShotPrompts : public Prompts {
 public:
  explicit ShotPrompts(QString imagesFolder) : imagesFolder_(std::move(imagesFolder)) {}

  MessageAnswer ShowMessage(QWidget*, const QString&, const QString&, MessageIcon,
                            MessageButtons buttons, std::optional<MessageAnswer>) override {
    return buttons == MessageButtons::Ok ? MessageAnswer::Ok : MessageAnswer::No;
  }
  int Choose(QWidget*, const ChoiceRequest& request) override { return request.escapeButton; }
  // A file dialog chooses the file it is given next, once; every other one is cancelled.
  std::optional<QString> ShowFileDialog(QWidget*, const FileDialogRequest&) override {
    return std::exchange(nextFile_, std::nullopt);
  }
  void ChooseNextFile(const std::filesystem::path& file) {
    nextFile_ = QString::fromStdString(file.string());
  }
  void ShowModal(QDialog& window) override {
    window.show();
    Settle(window);
    Take(window);
    window.close();
  }

  // Lets the window lay itself out, and waits while it still reads files in the background.
  static void Settle(QWidget& window) {
    QElapsedTimer waited;
    waited.start();
    do {
      QApplication::processEvents(QEventLoop::AllEvents, 50);
    } while (StillReading(window) && waited.elapsed() < 10000);
    QApplication::processEvents();
  }

  void Take(QWidget& window) const {
    const QString file =
        imagesFolder_ + QLatin1Char('/') + window.objectName() + QStringLiteral(".png");
    if (!window.grab().save(file)) {
      std::fprintf(stderr, "velmora_window_shots: cannot write %s\n", qPrintable(file));
      failed_ = true;
    }
  }

  bool failed() const { return failed_; }

 private:
  static bool StillReading(QWidget& window) {
    for (const QProgressBar* bar : window.findChildren<QProgressBar*>()) {
      if (bar->isVisible()) return true;
    }
    return false;
  }

  QString imagesFolder_;
  std::optional<QString> nextFile_;
  mutable bool failed_ = false;
};

// The menu items whose windows the manual shows, by the names the main window gives them.
constexpr const char* kWindowItems[] = {
    "mnuCodeEdit",   "mnuFixedEdit",  "mnuBudgetEdit", "mnuSetting",      "mnuSum",
    "mnuTransition", "mnuPercentage", "mnuYearly",     "mnuBudgetReport",
};

}  // namespace
}  // namespace velmora

int main(int argc, char** argv) {
  using namespace velmora;
  if (argc != 2) {
    std::fputs("usage: velmora_window_shots <images folder>\n", stderr);
    return 2;
  }
  QApplication application(argc, argv);
  ApplyProgramLook(application);
  std::filesystem::create_directories(argv[1]);
  QTemporaryDir household;
  // The folder a household would name; windows that show their folder end with it.
  const std::filesystem::path folder =
      std::filesystem::path(household.path().toStdString()) / u8"家計簿";
  std::filesystem::create_directories(folder);
  WriteSampleHousehold(folder);

  ShotPrompts prompts(QString::fromLocal8Bit(argv[1]));
  SampleFacts facts(folder);
  AppContext context{prompts, facts};
  ProgramState program;
  frmMain window(context, program, QIcon(),
                 QString::fromStdString((folder / "202612.vlm").string()));
  window.show();
  ShotPrompts::Settle(window);
  prompts.Take(window);
  for (const char* item : kWindowItems) {
    auto* action = window.findChild<QAction*>(QString::fromLatin1(item));
    if (!action) {
      std::fprintf(stderr, "velmora_window_shots: no menu item %s\n", item);
      return 1;
    }
    action->trigger();
  }
  prompts.ChooseNextFile(folder / kCardStatementName);
  window.findChild<QAction*>(QStringLiteral("mnuImport"))->trigger();
  // The search stays open beside the main window: it is shown with a search done in it.
  window.findChild<QAction*>(QStringLiteral("mnuSearch"))->trigger();
  auto* search = window.findChild<QWidget*>(QStringLiteral("frmSearch"));
  auto* words = search->findChild<QLineEdit*>(QStringLiteral("txtWords"));
  words->setText(QStringLiteral("スーパー"));
  QMetaObject::invokeMethod(words, "returnPressed");
  const auto* summary = search->findChild<QLabel*>(QStringLiteral("lblSummary"));
  QElapsedTimer waited;
  waited.start();
  while (summary->text().contains(QStringLiteral("検索中")) && waited.elapsed() < 10000) {
    QApplication::processEvents(QEventLoop::AllEvents, 50);
  }
  ShotPrompts::Settle(*search);
  prompts.Take(*search);
  return prompts.failed() ? 1 : 0;
}
