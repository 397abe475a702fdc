// A program run as a script runs it: its input written into its standard input through a pipe, its output
// thrown away and its messages kept in a file, or left on the caller's own error stream; timed from the
// spawn to its end.
#pragma once

#include <QByteArray>
#include <QElapsedTimer>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char **environ;

struct PipedRun
{
    bool started = false;
    bool succeeded = false; // ended with status 0
    qint64 nanoseconds = 0;
};

inline PipedRun runPiped(const char *program, const std::vector<const char *> &arguments,
                         const QByteArray &input, const char *errorsTo = nullptr)
{
    PipedRun run;
    int in[2];
    if (pipe(in) != 0)
        return run;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, in[0], STDIN_FILENO);
    posix_spawn_file_actions_addclose(&actions, in[1]);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    if (errorsTo)
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, errorsTo, O_WRONLY | O_CREAT | O_TRUNC,
                                         0600);
    std::vector<char *> argv;
    argv.push_back(const_cast<char *>(program));
    for (const char *a : arguments)
        argv.push_back(const_cast<char *>(a));
    argv.push_back(nullptr);

    QElapsedTimer timer;
    timer.start();
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, program, &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(in[0]);
    if (spawned != 0) {
        close(in[1]);
        return run;
    }
    run.started = true;
    for (qsizetype done = 0; done < input.size();) {
        const ssize_t n = write(in[1], input.constData() + done, size_t(input.size() - done));
        if (n <= 0)
            break;
        done += n;
    }
    close(in[1]);
    int status = 0;
    waitpid(pid, &status, 0);
    run.nanoseconds = timer.nsecsElapsed();
    run.succeeded = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    return run;
}
