// Messages of the window library (message box built line by line, the
// message output), the document viewer and printer, clipboard.
// Texts arrive as code page 850 bytes and are converted for Qt here.
#include "velkwin.h"
#include "kvxqt_p.h"

#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPointer>
#include <QTextCodec>

#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <sys/stat.h>
#include <deque>
#include <string>
#include <vector>

#include <climits>
#include <unistd.h>

namespace {

std::vector<std::string> g_lines;
int g_symbol = 0;
std::string g_title;
std::deque<int> g_answers;
std::string g_last;
int g_count = 0;
QPointer<QMessageBox> g_shown;

std::string g_clipboard;

// Whether standard output and standard error lead to the same file (a
// terminal, say), so that a message written to both would show twice.
bool sameStream()
{
    struct stat o, e;
    if (fstat(fileno(stdout), &o) != 0 || fstat(fileno(stderr), &e) != 0)
        return false;
    return o.st_dev == e.st_dev && o.st_ino == e.st_ino;
}

QString boxTitle()
{
    return g_title.empty() ? QStringLiteral("Meldung") : kvx_from_cp850(g_title);
}

void remember(const std::string &text)
{
    g_last = text;
    ++g_count;
}

std::string joinedLines()
{
    std::string t;
    for (size_t i = 0; i < g_lines.size(); ++i) {
        if (i)
            t += '\n';
        t += g_lines[i];
    }
    return t;
}

// What would have been a window goes to standard output, where a person or a
// calling script reads the program's texts, and also to standard error, the
// diagnostic stream that a batch run is watched on; once where both are one.
void printText(const std::string &text)
{
    FILE *outs[2] = {stdout, sameStream() ? nullptr : stderr};
    for (FILE *out : outs) {
        if (!out)
            continue;
        fflush(out == stderr ? stdout : stderr);
        fputs(text.c_str(), out);
        if (text.empty() || text.back() != '\n')
            fputc('\n', out);
        fflush(out);
    }
}

QMessageBox::Icon iconOf(int symbol)
{
    switch (symbol) {
    case 1: return QMessageBox::Information;
    case 2: return QMessageBox::Warning;
    case 3: return QMessageBox::Critical;
    case 4: return QMessageBox::Question;
    default: return QMessageBox::NoIcon;
    }
}

std::string absolutePath(const char *file)
{
    std::string p(file ? file : "");
    kvx_path_slashes(p.data());
    char buf[PATH_MAX];
    if (realpath(p.c_str(), buf))
        return buf;
    if (!p.empty() && p[0] != '/' && getcwd(buf, sizeof buf))
        return std::string(buf) + "/" + p;
    return p;
}

// Tells the user in a window where the document is when no program shows
// or prints it.
void documentHint(const QString &why, const std::string &path)
{
    if (!kvx_have_display())
        return;
    QMessageBox box(QMessageBox::Information, QStringLiteral("Hinweis"),
                    why + QStringLiteral("\n\nDas Rechendokument liegt hier:\n") + QString::fromLocal8Bit(path.c_str()),
                    QMessageBox::Ok);
    box.setTextInteractionFlags(Qt::TextSelectableByMouse);
    box.exec();
}

// Hands the document to the program named by envName, or announces it.
int document(const char *envName, int mode, const char *announce, const char *olifile)
{
    if (!olifile || !*olifile)
        return 0;
    std::string path = absolutePath(olifile);
    const char *prog = getenv(envName);
    if (!prog || !*prog) {
        printf("%s%s\n", announce, path.c_str());
        fflush(stdout);
        // In the window the line on the console would go unseen.
        documentHint(QStringLiteral("Es ist kein Programm zum %1 eingerichtet (Umgebungsvariable %2).")
                         .arg(mode ? QStringLiteral("Anzeigen") : QStringLiteral("Drucken"),
                              QString::fromLatin1(envName)),
                     path);
        return 1;
    }
    std::string p(prog);
    char *argv[] = {p.data(), path.data(), nullptr};
    if (KVXSpawnv(mode, p.c_str(), argv) >= 0)
        return 1;
    documentHint(QStringLiteral("Das Programm \"%1\" (Umgebungsvariable %2) konnte nicht gestartet werden.")
                     .arg(QString::fromLocal8Bit(prog), QString::fromLatin1(envName)),
                 path);
    return 0;
}

} // namespace

extern "C" {

void PrintMessage(const char *format, ...)
{
    if (!format)
        return;
    va_list ap;
    va_start(ap, format);
    va_list ap2;
    va_copy(ap2, ap);
    int n = vsnprintf(nullptr, 0, format, ap);
    va_end(ap);
    std::string text;
    if (n > 0) {
        text.resize((size_t)n + 1);
        vsnprintf(text.data(), text.size(), format, ap2);
        text.resize((size_t)n);
    }
    va_end(ap2);
    remember(text);
    if (kvx_have_display()) {
        QMessageBox box(QMessageBox::Information, QStringLiteral("Meldung"), kvx_from_cp850(text),
                        QMessageBox::Ok);
        box.exec();
    } else {
        printText(text);
    }
}

void Init_Message(void)
{
    g_lines.clear();
    g_symbol = 0;
    g_title.clear();
}

void Set_Message_Title(const char *title)
{
    g_title = title ? title : "";
}

void Fill_Message(const char *line)
{
    g_lines.push_back(line ? line : "");
}

void Set_Message_Symbol(int symbol, int, int, int)
{
    g_symbol = symbol;
}

void Draw_Message(void)
{
    std::string text = joinedLines();
    remember(text);
    if (kvx_have_display()) {
        QMessageBox box(iconOf(g_symbol), boxTitle(), kvx_from_cp850(text), QMessageBox::Ok);
        box.exec();
    } else {
        printText(text);
    }
}

void Show_Message(void)
{
    std::string text = joinedLines();
    remember(text);
    if (kvx_have_display()) {
        if (g_shown)
            delete g_shown;
        QMessageBox *box = new QMessageBox(iconOf(g_symbol), boxTitle(),
                                           kvx_from_cp850(text), QMessageBox::NoButton);
        box->setModal(false);
        box->show();
        g_shown = box;
        QCoreApplication::processEvents();
    } else {
        printText(text);
    }
}

int Answer_is_Yes(int deflt)
{
    std::string text = joinedLines();
    remember(text);
    if (!g_answers.empty()) {
        int a = g_answers.front();
        g_answers.pop_front();
        return a ? 1 : 0;
    }
    if (kvx_have_display()) {
        QMessageBox box(g_symbol ? iconOf(g_symbol) : QMessageBox::Question,
                        g_title.empty() ? QStringLiteral("Frage") : boxTitle(),
                        kvx_from_cp850(text), QMessageBox::Yes | QMessageBox::No);
        box.setDefaultButton(deflt ? QMessageBox::Yes : QMessageBox::No);
        return box.exec() == QMessageBox::Yes ? 1 : 0;
    }
    // Nobody can be asked: the default answer, said where the text went.
    printText(text + (deflt ? "\n-> Ja" : "\n-> Nein"));
    return deflt ? 1 : 0;
}

void Quit_Message(void)
{
    if (g_shown)
        delete g_shown;
    g_lines.clear();
    g_symbol = 0;
}

void KVXMessageScriptAnswer(int yes)
{
    g_answers.push_back(yes);
}

void KVXMessageScriptClear(void)
{
    g_answers.clear();
}

const char *KVXMessageLast(void)
{
    return g_last.c_str();
}

int KVXMessageCount(void)
{
    return g_count;
}

int Quick_OLI_View(const char *, const char *olifile)
{
    return document("OLI_VIEWER", 1, "OLI-Dokument: ", olifile);
}

int Quick_OLI_Print(const char *, const char *olifile)
{
    return document("OLI_PRINTER", 0, "OLI-Dokument drucken: ", olifile);
}

int KVXSetClipboardText(const char *text)
{
    g_clipboard = text ? text : "";
    if (kvx_have_display())
        QGuiApplication::clipboard()->setText(kvx_from_cp850(g_clipboard));
    return 1;
}

int KVXGetClipboardText(char *buffer, int size)
{
    if (!buffer || size <= 0)
        return 0;
    std::string t = kvx_have_display() ? kvx_to_cp850(QGuiApplication::clipboard()->text()) : g_clipboard;
    size_t n = std::min(t.size(), (size_t)size - 1);
    memcpy(buffer, t.data(), n);
    buffer[n] = '\0';
    return (int)n;
}

} // extern "C"
