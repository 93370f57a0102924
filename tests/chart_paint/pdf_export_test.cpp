#include <gtest/gtest.h>
#include <sys/wait.h>

#include <QImage>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>

// vaporin-calc's PDF chart is the PNG chart drawn as lines and text: its page, rasterised by
// poppler at 96 dots an inch, is the PNG within a small difference (the two text renderers
// place a glyph's grey edge differently), and a different chart is far from it.
namespace {

struct Difference {
  double MeanPerChannel;  // of 255
  double FarPixelsShare;  // pixels off by more than a third of the range in some channel
};

Difference Compare(const QImage& a, const QImage& b) {
  constexpr int FarPerChannel = 85;
  double sum = 0.0;
  long far = 0;
  for (int y = 0; y < a.height(); ++y) {
    for (int x = 0; x < a.width(); ++x) {
      const QRgb p = a.pixel(x, y);
      const QRgb q = b.pixel(x, y);
      const int dr = std::abs(qRed(p) - qRed(q));
      const int dg = std::abs(qGreen(p) - qGreen(q));
      const int db = std::abs(qBlue(p) - qBlue(q));
      sum += dr + dg + db;
      if (std::max({dr, dg, db}) > FarPerChannel) ++far;
    }
  }
  const double pixels = static_cast<double>(a.width()) * a.height();
  return {sum / (3 * pixels), static_cast<double>(far) / pixels};
}

int Shell(const std::string& command) { return std::system(command.c_str()); }

TEST(PdfChart, ItsPageRasterisesToThePngPicture) {
  const char* calc = std::getenv("VAPORIN_CALC");
  ASSERT_NE(calc, nullptr);
  QTemporaryDir folder;
  const std::string dir = folder.path().toStdString();
  const std::string common = std::string("SOURCE_DATE_EPOCH=1797033600 '") + calc +
                             "' --chart-lines all db=25 rh=50 >/dev/null --chart '" + dir;
  ASSERT_EQ(Shell(common + "/c.pdf'"), 0);
  ASSERT_EQ(Shell(common + "/c.png'"), 0);
  ASSERT_EQ(Shell(std::string("SOURCE_DATE_EPOCH=1797033600 '") + calc +
                  "' --chart-lines none db=40 rh=20 >/dev/null --chart '" + dir + "/other.png'"),
            0);
  ASSERT_EQ(Shell("pdftoppm -r 96 -png -singlefile '" + dir + "/c.pdf' '" + dir + "/page'"), 0);
  const QImage png(folder.filePath(QStringLiteral("c.png")));
  const QImage page(folder.filePath(QStringLiteral("page.png")));
  const QImage other(folder.filePath(QStringLiteral("other.png")));
  ASSERT_EQ(png.size(), QSize(1200, 800));
  // 900 x 600 points at 96 dots to 72 points.
  ASSERT_EQ(page.size(), png.size());
  const Difference same = Compare(png, page);
  const Difference apart = Compare(png, other);
  // Seen: 2.0 and 0.17 % for the page, 2.4 % far for a chart without its families of lines.
  EXPECT_LT(same.MeanPerChannel, 3.0);
  EXPECT_LT(same.FarPixelsShare, 0.005);
  EXPECT_GT(apart.FarPixelsShare, 0.015);
  std::printf("page against PNG: mean %.3f, far %.4f; another chart: mean %.3f, far %.4f\n",
              same.MeanPerChannel, same.FarPixelsShare, apart.MeanPerChannel, apart.FarPixelsShare);
}

// A chart written to a FIFO or a device is written into it, never put in its place: a reader on
// the FIFO gets the whole file, and what a device refuses is a failure said so.
TEST(ChartFiles, AreWrittenIntoAFifoOrADeviceAsTheyAre) {
  const char* calc = std::getenv("VAPORIN_CALC");
  ASSERT_NE(calc, nullptr);
  QTemporaryDir folder;
  const std::string dir = folder.path().toStdString();
  struct Case {
    const char* Ending;
    std::string Start;
  };
  const Case cases[] = {{".svg", "<?xml"}, {".png", "\x89PNG"}, {".pdf", "%PDF"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Ending);
    const std::string fifo = dir + "/fifo" + c.Ending;
    const std::string got = dir + "/got" + c.Ending;
    ASSERT_EQ(Shell("mkfifo '" + fifo + "'"), 0);
    ASSERT_EQ(Shell("cat '" + fifo + "' > '" + got + "' & '" + std::string(calc) +
                    "' db=25 rh=50 >/dev/null --chart '" + fifo + "'; s=$?; wait; exit $s"),
              0);
    EXPECT_EQ(Shell("test -p '" + fifo + "'"), 0);
    FILE* file = std::fopen(got.c_str(), "rb");
    ASSERT_NE(file, nullptr);
    std::string start(c.Start.size(), '\0');
    EXPECT_EQ(std::fread(start.data(), 1, start.size(), file), start.size());
    std::fclose(file);
    EXPECT_EQ(start, c.Start);

    const std::string full = dir + "/full" + c.Ending;
    ASSERT_EQ(Shell("ln -s /dev/full '" + full + "'"), 0);
    const int status =
        Shell("'" + std::string(calc) + "' db=25 rh=50 >/dev/null 2>&1 --chart '" + full + "'");
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 3) << status;
    EXPECT_EQ(Shell("test -c /dev/full"), 0);
  }
}

}  // namespace
