/*
 * Starts a program, feeds it the input, waits without a time limit and returns its standard
 * output, or throws a Failure.
 */
#include "lessons/tools/Program.h"

#include "lessons/tools/Failure.h"

#include <QProcess>

QByteArray Program::run(const QString& program, const QStringList& arguments, const QByteArray& input)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForStarted(-1))
        throw Failure(program, process.errorString());
    process.write(input);
    // A program that reads its input to the end would wait forever without this.
    process.closeWriteChannel();
    process.waitForFinished(-1);
    if (process.exitStatus() != QProcess::NormalExit)
        throw Failure(program, process.errorString());
    if (process.exitCode() != 0)
        throw Failure(program, QString::fromLocal8Bit(process.readAllStandardError()).trimmed());
    return process.readAllStandardOutput();
}
