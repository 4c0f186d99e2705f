// How deep layers show a diagnostic text to whoever watches the program without knowing
// where it goes. Texts may be attached to a key so that an unchanged text is not shown
// twice, and the display may be suspended; the server shows each text as a framed block on
// its console output.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>

#include "core/base/ObjetInterfacable.h"
#include "core/serialisation/Resultat.h"

namespace qv {

struct IAfficheurTrace : IInterface {
  QV_INTERFACE("{C3E81F57-2D4A-4B96-A0E7-6F5B19D2C84E}");
  virtual void Afficher(const std::string& ATitre, const std::string& ATexte, const std::string& ACle,
                        bool ASeulementSiModifie, uint8_t AOption) = 0;
  virtual void AfficherResultat(const std::string& ATitre, IResultat* AResultat, const std::string& ACle,
                                bool ASeulementSiModifie, uint8_t AOption) = 0;
  virtual void Oublier(const std::string& ACle) = 0;
  virtual void Suspendre() = 0;
  virtual void Reprendre() = 0;
};

// The text of a result followed by its detail results: in block form the details come
// under "Détail :" one per line, inline they follow in brackets separated by " - ".
std::string MessageResultatAvecDetails(IResultat* AResultat, bool AEnLigne);

class TAfficheurTrace : public TAvecInterfaces<TObjetInterfacable, IAfficheurTrace> {
public:
  TAfficheurTrace() : TAvecInterfaces(true) {}

  void Afficher(const std::string& ATitre, const std::string& ATexte, const std::string& ACle, bool ASeulementSiModifie,
                uint8_t AOption) override;
  void AfficherResultat(const std::string& ATitre, IResultat* AResultat, const std::string& ACle,
                        bool ASeulementSiModifie, uint8_t AOption) override {
    Afficher(ATitre, MessageResultatAvecDetails(AResultat, false), ACle, ASeulementSiModifie, AOption);
  }
  void Oublier(const std::string& ACle) override { FDerniersTextes.erase(ACle); }
  void Suspendre() override { ++FSuspension; }
  void Reprendre() override { --FSuspension; }

protected:
  virtual void AfficherTrace(const std::string& ATitre, const std::string& ATexte, const std::string& ATextePrecedent,
                             uint8_t AOption) = 0;

private:
  std::map<std::string, std::string> FDerniersTextes;
  int32_t FSuspension = 0;
};

// Writes each text framed on the standard output and flushes it.
class TAfficheurTraceServeur : public TAfficheurTrace {
protected:
  void AfficherTrace(const std::string& ATitre, const std::string& ATexte, const std::string& ATextePrecedent,
                     uint8_t AOption) override;
};

}  // namespace qv
