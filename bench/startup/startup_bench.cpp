// Starts the program and a bare Qt window in turn, each ended at its main window's first paint,
// and prints the median wall time of each, their ratio, and the peak memory of each process.
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

struct Run {
    double ms = 0;
    long peakKb = 0;
};

// One start of `program` in `folder`, timed from the fork to its exit at the first paint.
Run startOnce(const QString& program, const QString& folder)
{
    const QByteArray path = program.toLocal8Bit();
    const QByteArray dir = folder.toLocal8Bit();
    QElapsedTimer t;
    t.start();
    const pid_t pid = fork();
    if (pid == 0) {
        if (chdir(dir.constData()) != 0) _exit(127);
        // Qt's notes on the offscreen platform are no part of the figures.
        const int null = open("/dev/null", O_WRONLY);
        if (null >= 0) dup2(null, 2);
        setenv("VESTORIN_QUIT_ON_FIRST_PAINT", "1", 1);
        if (!getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
        execl(path.constData(), path.constData(), static_cast<char*>(nullptr));
        _exit(127);
    }
    int status = 0;
    rusage usage{};
    wait4(pid, &status, 0, &usage);
    Run r;
    r.ms = double(t.nsecsElapsed()) / 1e6;
    r.peakKb = usage.ru_maxrss;
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) r.ms = -1;
    return r;
}

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QString here = QCoreApplication::applicationDirPath();
    const int runs = argc > 1 ? std::max(1, atoi(argv[1])) : 10;
    // The program needs its case database beside it; a copy of the demo one is made there.
    QTemporaryDir folder;
    QFile::copy(here + "/vestorin", folder.filePath("vestorin"));
    QFile::setPermissions(folder.filePath("vestorin"), QFile::permissions(here + "/vestorin"));
    const QString demo = here + "/Orbenka.mdb";
    if (!QFile::exists(demo)) {
        std::fprintf(stderr, "make a demo database first: scripts/make-demo-db.sh %s\n", qPrintable(demo));
        return 1;
    }
    QFile::copy(demo, folder.filePath("Orbenka.mdb"));

    std::vector<double> program, bare;
    long programKb = 0, bareKb = 0;
    for (int i = 0; i < runs; ++i) {
        const Run b = startOnce(here + "/vestorin_bare_window", folder.path());
        const Run p = startOnce(folder.filePath("vestorin"), folder.path());
        if (p.ms < 0 || b.ms < 0) {
            std::fprintf(stderr, "a start failed\n");
            return 1;
        }
        bare.push_back(b.ms);
        program.push_back(p.ms);
        bareKb = std::max(bareKb, b.peakKb);
        programKb = std::max(programKb, p.peakKb);
    }
    const double pm = median(program), bm = median(bare);
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    std::printf("start to first paint (%s), median of %d: program %.1f ms, bare window %.1f ms, ratio %.2f\n",
                platform.isEmpty() ? "offscreen" : platform.constData(), runs, pm, bm, pm / bm);
    std::printf("peak memory: program %.1f MB, bare window %.1f MB, ratio %.2f\n", programKb / 1024.0, bareKb / 1024.0,
                double(programKb) / double(bareKb));
    return 0;
}
