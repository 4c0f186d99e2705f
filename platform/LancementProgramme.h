// Starting another program without a shell: the arguments go to it as they are, so no
// character of a file name or parameter can change what runs. Documents and folders open
// with the desktop's handler ("xdg-open").
#pragma once

#include <sys/types.h>

#include <functional>
#include <string>
#include <vector>

namespace qv::platform {

// What the started program's standard input and output are: by default ours; ASortie a
// descriptor that becomes its output, AEntreeVide its input read from /dev/null.
struct TypeFluxProcessus {
  int Sortie = -1;
  bool EntreeVide = false;
};

// The one place programs are started: AArgv[0] is the program (searched in PATH when it has
// no "/"), in ADossier when not empty. 0 with APid set on success, else the errno.
int DemarrerProcessus(const std::vector<std::string>& AArgv, const std::string& ADossier,
                      const TypeFluxProcessus& AFlux, pid_t& APid);
// Waits for the end of a started program through interruptions; its wait status.
int AttendreFinProcessus(pid_t APid);

// Starts AProgramme (searched in PATH when it has no "/") with AArguments, in ADossier when
// not empty. 0 on success, else the errno of the failure. With ASurProcessus the caller gets
// the process and must wait for it; without, the child is reaped in the background.
int LancerProcessus(const std::string& AProgramme, const std::vector<std::string>& AArguments,
                    const std::string& ADossier = {}, const std::function<void(pid_t)>& ASurProcessus = {});

}  // namespace qv::platform
