// The reference of bench/startup: a bare Qt program that shows one empty main
// window and says so on stderr, as Rotavis does with its debug output on.
#include <QApplication>
#include <QMainWindow>

#include <cstdio>

class EmptyWindow : public QMainWindow
{
protected:
    void showEvent(QShowEvent *) override
    {
        std::fprintf(stderr, "Main window shown\n");
        std::fflush(stderr);
    }
};

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    EmptyWindow window;
    window.show();
    return app.exec();
}
