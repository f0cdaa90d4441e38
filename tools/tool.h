#pragma once

#include <QCoreApplication>
#include <QStringList>

#include <iostream>

/// The frame of a command-line tool: checks the number of arguments against `parameters`, runs `work` with them and
/// reports what it throws. Returns the exit code.
template <class Work>
int runTool(int argc, char** argv, const QStringList& parameters, Work work)
{
    const QCoreApplication application(argc, argv);
    const std::string name = QCoreApplication::applicationName().toStdString();
    const QStringList arguments = QCoreApplication::arguments().mid(1);
    if (arguments.size() != parameters.size()) {
        std::cerr << "usage: " << name << ' ' << parameters.join(' ').toStdString() << '\n';
        return 2;
    }
    try {
        work(arguments);
        return 0;
    } catch (const std::exception& error) {
        std::cerr << name << ": " << error.what() << '\n';
        return 1;
    }
}
