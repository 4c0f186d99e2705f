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
  // Raises std::runtime_error when the file cannot be written; the previous file stays whole.
  void EcrireValeur(const std::string& ACle, const std::string& ANom, const std::string& AValeur);

  const std::string& NomFichier() const { return FNomFichier; }

private:
  std::string FNomFichier;
};

}  // namespace qv::platform
