// The settings store that stands in for the registry keys "Software\Vexor Systemes\…": one
// XML file per scope (the user's configuration folder, or the machine's /etc/QvServer) keeping
// the key paths and their named string values. Writes replace the file safely.
#pragma once

#include <optional>
#include <string>

namespace qv::platform {

enum class TypePorteeParametres { Utilisateur, Machine };

class TMagasinParametres {
public:
  explicit TMagasinParametres(std::string ANomFichier) : FNomFichier(std::move(ANomFichier)) {}
  // $XDG_CONFIG_HOME/QvServer/parametres.xml (~/.config when unset), or /etc/QvServer/parametres.xml.
  static TMagasinParametres Standard(TypePorteeParametres APortee);

  // Nothing when the file, the key or the value is absent or the file is unreadable.
  std::optional<std::string> LireValeur(const std::string& ACle, const std::string& ANom) const;
  // A read-modify-write of the file under an exclusive lock of the store (the file
  // "<name>.verrou" beside it), so that writers of every process take turns and none loses
  // another's values; temporary files of a writer that died are removed.
  // A key path, name or value that XML cannot hold as it is (NUL, control characters other
  // than tab and line breaks, U+FFFE, U+FFFF, ill-formed UTF-8) raises std::invalid_argument
  // and leaves the file as it was. A file that cannot be read as a store is never written
  // over: it is set aside as NomCopieCorrompue() (replacing an older copy), the system
  // journal says so, and the value goes into a new file.
  // Raises std::runtime_error when the file cannot be read or written; it then stays whole.
  void EcrireValeur(const std::string& ACle, const std::string& ANom, const std::string& AValeur);

  const std::string& NomFichier() const { return FNomFichier; }
  // "parametres.xml" gives "parametres.corrompu.xml".
  std::string NomCopieCorrompue() const;

private:
  std::string FNomFichier;
};

}  // namespace qv::platform
