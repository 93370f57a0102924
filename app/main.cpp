#include <QFile>

#include "app/application.h"
#include "app/main_window.h"
#include "app/qt_platform.h"

// Qt is given the program's name only; the one argument read is a project file to open.
int main(int argc, char** argv) {
  const QString project = argc > 1 ? QFile::decodeName(argv[1]) : QString();
  char programName[] = "vaporin";
  char* arguments[] = {programName, nullptr};
  int argumentCount = 1;
  vaporin::VaporinApplication application(argumentCount, arguments);
  vaporin::RunGuarded([&project] {
    vaporin::QtPlatform platform;
    vaporin::TForm1 Form1(platform);
    Form1.show();
    vaporin::RunGuarded([&] { Form1.StartProject(project); });
    vaporin::VaporinApplication::exec();
  });
  return 0;
}
