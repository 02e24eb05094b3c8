/*
 * Runs the command-line binary under test as a child process on POSIX and collects its standard
 * output, standard error and exit status. TempFile holds standard input, output and error, and run
 * forks, points the child's descriptors at those files and execs with only the given environment,
 * then waits and reads the files back by path. When a Terminal is passed, standard output goes to
 * its slave side instead, and the parent drains the master side before waiting. runCli and
 * runCliOnTerminal choose between these two routes.
 */
#include "cli_process.h"

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

namespace {

// Temporary files rather than pipes: no deadlock whatever the sizes are.
class TempFile {
public:
    explicit TempFile(const std::string& content)
    {
        // mkstemp overwrites the XXXXXX in place and opens the file, so the name must be a
        // writable array rather than a literal.
        char name[] = "/tmp/srokoved-cli-test-XXXXXX";
        fd_ = ::mkstemp(name);
        if (fd_ < 0)
            throw std::runtime_error("mkstemp failed");
        path_ = name;
        std::size_t written = 0;
        // write may accept only part of the buffer, so the loop resumes from the count already
        // written until all content is stored.
        while (written < content.size()) {
            const ssize_t put = ::write(fd_, content.data() + written, content.size() - written);
            if (put <= 0)
                throw std::runtime_error("write failed");
            written += static_cast<std::size_t>(put);
        }
        ::lseek(fd_, 0, SEEK_SET);
    }
    TempFile(const TempFile&) = delete;
    TempFile& operator=(const TempFile&) = delete;
    // Closing and unlinking here means content() must be called while the object is still in
    // scope.
    ~TempFile()
    {
        ::close(fd_);
        ::unlink(path_.c_str());
    }

    int fd() const { return fd_; }
    // Reads through a fresh stream by path, so the offset the child moved on the shared descriptor
    // does not matter.
    std::string content() const
    {
        std::ifstream file(path_, std::ios::binary);
        std::ostringstream text;
        text << file.rdbuf();
        return text.str();
    }

private:
    int fd_ = -1;
    std::string path_;
};

// The pointers refer into the strings' own buffers, so texts must outlive the result and stay
// unchanged; the trailing nullptr ends the array as execve expects.
std::vector<char*> pointers(std::vector<std::string>& texts)
{
    std::vector<char*> result;
    for (std::string& text : texts)
        result.push_back(text.data());
    result.push_back(nullptr);
    return result;
}

} // namespace

namespace {

// A pseudo-terminal whose output side passes bytes unchanged (no CR added
// before LF), so what the program wrote is read back exactly.
class Terminal {
public:
    Terminal()
    {
        master_ = ::posix_openpt(O_RDWR | O_NOCTTY);
        if (master_ < 0 || ::grantpt(master_) != 0 || ::unlockpt(master_) != 0)
            throw NoTerminal("no pseudo-terminal");
        slave_ = ::open(::ptsname(master_), O_RDWR | O_NOCTTY);
        termios settings{};
        if (slave_ < 0 || ::tcgetattr(slave_, &settings) != 0)
            throw NoTerminal("pseudo-terminal does not open");
        // Clearing OPOST turns off output processing on the slave side, which stops the CR
        // insertion before LF.
        settings.c_oflag &= ~static_cast<tcflag_t>(OPOST);
        ::tcsetattr(slave_, TCSANOW, &settings);
    }
    Terminal(const Terminal&) = delete;
    Terminal& operator=(const Terminal&) = delete;
    ~Terminal()
    {
        ::close(master_);
        if (slave_ >= 0)
            ::close(slave_);
    }

    int slave() const { return slave_; }
    // Everything written, once the program has closed its side.
    std::string readAll()
    {
        ::close(slave_);
        slave_ = -1;
        std::string text;
        char block[4096];
        ssize_t got = 0;
        // Retries on EINTR and stops at end of data or at any other read error.
        while ((got = ::read(master_, block, sizeof block)) > 0 || (got < 0 && errno == EINTR))
            if (got > 0)
                text.append(block, static_cast<std::size_t>(got));
        return text;  // the read ends with EIO once no one holds the other side
    }

private:
    int master_ = -1;
    int slave_ = -1;
};

CliRun run(const std::vector<std::string>& arguments, const std::string& input,
           const std::vector<std::string>& environment, Terminal* terminal)
{
    TempFile in(input);
    TempFile out("");
    TempFile err("");

    // The two macros are adjacent string literals joined into one, giving both argv[0] and the
    // path execve runs.
    std::vector<std::string> argv{SROKOVED_CLI_EMULATOR SROKOVED_CLI_PATH};
    argv.insert(argv.end(), arguments.begin(), arguments.end());
    std::vector<std::string> envp = environment;
    std::vector<char*> argvPointers = pointers(argv);
    std::vector<char*> envPointers = pointers(envp);

    const pid_t child = ::fork();
    if (child < 0)
        throw std::runtime_error("fork failed");
    // Only the child takes this branch, and if execve fails it exits with status 127.
    if (child == 0) {
        ::dup2(in.fd(), STDIN_FILENO);
        ::dup2(terminal != nullptr ? terminal->slave() : out.fd(), STDOUT_FILENO);
        ::dup2(err.fd(), STDERR_FILENO);
        ::execve(argvPointers[0], argvPointers.data(), envPointers.data());
        ::_exit(127);
    }

    CliRun result;
    // Read while the program writes: a terminal holds only a few kilobytes.
    if (terminal != nullptr)
        result.out = terminal->readAll();
    int waitStatus = 0;
    // waitpid is retried when a signal interrupts it, and any other failure throws.
    while (::waitpid(child, &waitStatus, 0) < 0)
        if (errno != EINTR)
            throw std::runtime_error("waitpid failed");
    if (terminal == nullptr)
        result.out = out.content();
    result.err = err.content();
    // A child ended by a signal yields -1, as the header's CliRun documents.
    result.status = WIFEXITED(waitStatus) ? WEXITSTATUS(waitStatus) : -1;
    return result;
}

} // namespace

CliRun runCli(const std::vector<std::string>& arguments, const std::string& input,
              const std::vector<std::string>& environment)
{
    return run(arguments, input, environment, nullptr);
}

CliRun runCliOnTerminal(const std::vector<std::string>& arguments, const std::string& input,
                        const std::vector<std::string>& environment)
{
    // The terminal lives for the whole run call and is closed by its destructor afterwards;
    // NoTerminal from its constructor propagates to the caller.
    Terminal terminal;
    return run(arguments, input, environment, &terminal);
}
