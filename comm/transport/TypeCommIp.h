// What the TCP layer reports about its connections and its versions, and the network
// exceptions, among them the one raised when a listening port cannot be taken.
#pragma once

#include <netinet/in.h>

#include <cstdint>
#include <string>
#include <vector>

#include "core/base/Exceptions.h"

namespace qv {

struct TypeInfosConnexionTcp {
  std::string FNomCanal;
  sockaddr_in FAdresseIP = {};
  int32_t FTailleBufferReception = 0;
  int32_t FTailleBufferEmission = 0;

  static TypeInfosConnexionTcp Create(std::string ANomCanal, const sockaddr_in& AAdresseIP, int32_t ATailleBufferReception,
                                      int32_t ATailleBufferEmission) {
    return {std::move(ANomCanal), AAdresseIP, ATailleBufferReception, ATailleBufferEmission};
  }
  static TypeInfosConnexionTcp CreateReflet(std::string ANomCanal, const sockaddr_in& AAdresseIP) {
    return {std::move(ANomCanal), AAdresseIP, 0, 0};
  }
};
using TypeTableauInfosConnexionsTcp = std::vector<TypeInfosConnexionTcp>;

enum TypeGenreChangementTableCommunication : uint8_t {
  GCTC_Initialisation,
  GCTC_Finalisation,
  GCTC_Creation,
  GCTC_Suppression
};

enum TypeCompatibiliteApplications : uint8_t {
  CA_MiseAJourInutile,
  CA_MiseAJourPossible,
  CA_MiseAJourObligatoire,
  CA_VersionsCompatibles,
  CA_VersionsIncompatibles,
  CA_ApplicationsIncompatibles
};

enum TypeCauseIncompatibiliteApplication : uint8_t {
  CIA_AucuneIncompatibilite,
  CIA_ProduitsIncompatibles,
  CIA_ApplicationsIncompatibles,
  CIA_DistributionsIncompatibles,
  CIA_VersionsIncompatibles
};

class EExceptionReseau : public Exception {
public:
  using Exception::Exception;
  std::string ClassName() const override { return "EExceptionReseau"; }
  virtual std::string Texte() const = 0;
};

// Its message names the program that holds the port when that can be seen.
class EActivationImpossible : public EExceptionReseau {
public:
  explicit EActivationImpossible(int32_t APortNum);
  std::string ClassName() const override { return "EActivationImpossible"; }
  std::string Texte() const override { return Message(); }
  int32_t PortNum() const { return FPortNum; }

private:
  int32_t FPortNum;
};

}  // namespace qv
