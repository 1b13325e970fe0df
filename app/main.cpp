#include "app/eventloop.h"
#include "app/forms.h"
#include "app/start.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    app::useQtEventLoop();
    QApplication application(argc, argv);
    app::start();
    const int status = app::exec();
    app::forms().reset();
    return status;
}
