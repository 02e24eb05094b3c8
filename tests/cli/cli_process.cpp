#include "cli_process.h"

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// Temporary files rather than pipes: no deadlock whatever the sizes are.
class TempFile {
public:
    explicit TempFile(const std::string& content)
    {
        char name[] = "/tmp/srokoved-cli-test-XXXXXX";
        fd_ = ::mkstemp(name);
        if (fd_ < 0)
            throw std::runtime_error("mkstemp failed");
        path_ = name;
        std::size_t written = 0;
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
    ~TempFile()
    {
        ::close(fd_);
        ::unlink(path_.c_str());
    }

    int fd() const { return fd_; }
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

std::vector<char*> pointers(std::vector<std::string>& texts)
{
    std::vector<char*> result;
    for (std::string& text : texts)
        result.push_back(text.data());
    result.push_back(nullptr);
    return result;
}

} // namespace

CliRun runCli(const std::vector<std::string>& arguments, const std::string& input,
              const std::vector<std::string>& environment)
{
    TempFile in(input);
    TempFile out("");
    TempFile err("");

    std::vector<std::string> argv{SROKOVED_CLI_EMULATOR SROKOVED_CLI_PATH};
    argv.insert(argv.end(), arguments.begin(), arguments.end());
    std::vector<std::string> envp = environment;
    std::vector<char*> argvPointers = pointers(argv);
    std::vector<char*> envPointers = pointers(envp);

    const pid_t child = ::fork();
    if (child < 0)
        throw std::runtime_error("fork failed");
    if (child == 0) {
        ::dup2(in.fd(), STDIN_FILENO);
        ::dup2(out.fd(), STDOUT_FILENO);
        ::dup2(err.fd(), STDERR_FILENO);
        ::execve(argvPointers[0], argvPointers.data(), envPointers.data());
        ::_exit(127);
    }

    int waitStatus = 0;
    while (::waitpid(child, &waitStatus, 0) < 0)
        if (errno != EINTR)
            throw std::runtime_error("waitpid failed");
    CliRun run;
    run.out = out.content();
    run.err = err.content();
    run.status = WIFEXITED(waitStatus) ? WEXITSTATUS(waitStatus) : -1;
    return run;
}
