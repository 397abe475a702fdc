// Writes what the build makes of the usage table: the manual page, and the shells' completions from their
// templates. Run by the build only:  huemill-color-docs OUTPUT man VERSION | OUTPUT TEMPLATE
#include "cli/commands.h"
#include "cli/usage.h"
#include "color/colornames.h"
#include "color/notation.h"

#include <QFile>
#include <QStringList>
#include <cstdio>

namespace {

QString quoted(QString text)
{
    return QLatin1Char('\'') + text.replace(QLatin1Char('\''), QLatin1String("'\\''")) + QLatin1Char('\'');
}

QStringList valued(bool value)
{
    QStringList names;
    for (const cli::OptionUsage &option : cli::OptionTable()) {
        if (bool(option.value) == value)
            names.append(QLatin1String("--") + QLatin1String(option.name));
    }
    return names;
}

QStringList htmlColorOptions()
{
    QStringList names;
    for (const cli::HtmlColorOption &option : cli::HtmlColorOptions)
        names.append(QLatin1String("--") + QLatin1String(option.name));
    return names;
}

QStringList languages()
{
    QStringList names;
    for (const color::Notation &n : color::Notations) {
        names.append(QLatin1String(n.name));
        if (*n.alias)
            names.append(QLatin1String(n.alias));
    }
    return names;
}

QString fishOptions()
{
    QString lines;
    for (const cli::OptionUsage &option : cli::OptionTable()) {
        QString line = QStringLiteral("complete -c huemill-color");
        if (option.commands)
            line += QLatin1String(" -n ") +
                    quoted(QLatin1String("__huemill_color_for ") + QLatin1String(option.commands));
        if (option.shortName)
            line += QLatin1String(" -s ") + QLatin1Char(option.shortName);
        line += QLatin1String(" -l ") + QLatin1String(option.name);
        if (option.value)
            line += QLatin1String(" -r");
        lines +=
            line + QLatin1String(" -d ") + quoted(QString::fromUtf8(option.description)) + QLatin1Char('\n');
    }
    return lines;
}

QString fishCommands()
{
    QString lines;
    for (const cli::Command &command : cli::Commands) {
        lines += QLatin1String(
                     "complete -c huemill-color -n 'test (count (__huemill_color_arguments)) -eq 0' -a ") +
                 QLatin1String(command.name) + QLatin1String(" -d ") +
                 quoted(QLatin1String(command.summary)) + QLatin1Char('\n');
    }
    return lines;
}

QString zshOptions()
{
    QString lines;
    for (const cli::OptionUsage &option : cli::OptionTable()) {
        QString argument = QLatin1String("--") + QLatin1String(option.name);
        if (option.value)
            argument += QLatin1Char('=');
        argument += QLatin1Char('[') +
                    QString::fromUtf8(option.description).replace(QLatin1Char(']'), QLatin1String("\\]")) +
                    QLatin1Char(']');
        if (option.value)
            argument += QLatin1Char(':') + QLatin1String(option.value).toString().toLower() +
                        QLatin1String(":->") + QLatin1String(option.name);
        lines += QLatin1String("        ") + quoted(argument) + QLatin1String(" \\\n");
    }
    return lines;
}

QString zshCommands()
{
    QString lines;
    for (const cli::Command &command : cli::Commands) {
        lines += QLatin1String("        ") +
                 quoted(QLatin1String(command.name) + QLatin1Char(':') + QLatin1String(command.summary)) +
                 QLatin1Char('\n');
    }
    return lines;
}

QString fill(QString text)
{
    QStringList oneForm = cli::FormNames();
    oneForm.removeLast();
    const std::array<std::pair<const char *, QString>, 15> values{{
        {"@COMMANDS@", cli::CommandNameList().join(QLatin1Char(' '))},
        {"@FORMS@", cli::FormNames().join(QLatin1Char(' '))},
        {"@ONE_FORM@", oneForm.join(QLatin1Char(' '))},
        {"@TARGETS@", cli::FixTargetNames().join(QLatin1Char(' '))},
        {"@MOVES@", cli::FixMoveNames().join(QLatin1Char(' '))},
        {"@LANGUAGES@", languages().join(QLatin1Char(' '))},
        {"@SWITCHES@", valued(false).join(QLatin1Char(' ')) + QLatin1String(" -h -V")},
        {"@VALUE_OPTIONS@", valued(true).join(QLatin1Char(' '))},
        {"@COLOUR_OPTIONS@", htmlColorOptions().join(QLatin1Char(' '))},
        {"@COLOR_CHOICES@", QStringLiteral("auto always never")},
        {"@COLOUR_NAMES@", color::ColorNames().join(QLatin1Char(' '))},
        {"@FISH_OPTIONS@", fishOptions()},
        {"@FISH_COMMANDS@", fishCommands()},
        {"@ZSH_OPTIONS@", zshOptions()},
        {"@ZSH_COMMANDS@", zshCommands()},
    }};
    for (const auto &[name, value] : values)
        text.replace(QLatin1String(name), value);
    return text;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc != 3 && !(argc == 4 && qstrcmp(argv[2], "man") == 0)) {
        std::fprintf(stderr, "usage: huemill-color-docs OUTPUT man VERSION | OUTPUT TEMPLATE\n");
        return 2;
    }
    QString text;
    if (argc == 4) {
        text = cli::ManualPage(QString::fromUtf8(argv[3]));
    } else {
        QFile source(QString::fromLocal8Bit(argv[2]));
        if (!source.open(QIODevice::ReadOnly)) {
            std::fprintf(stderr, "huemill-color-docs: cannot read %s\n", argv[2]);
            return 1;
        }
        text = fill(QString::fromUtf8(source.readAll()));
    }
    QFile output(QString::fromLocal8Bit(argv[1]));
    if (!output.open(QIODevice::WriteOnly | QIODevice::Truncate) || output.write(text.toUtf8()) < 0 ||
        !output.flush()) {
        std::fprintf(stderr, "huemill-color-docs: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
