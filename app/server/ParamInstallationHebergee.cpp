#include "app/server/ParamInstallationHebergee.h"

#include <boost/describe/enum_to_string.hpp>
#include <boost/mp11/algorithm.hpp>
#include <charconv>
#include <optional>
#include <vector>

#include "core/base/Chaines.h"
#include "core/base/Exceptions.h"

namespace qv {

namespace {

constexpr char16_t KSeparateur = u';';
constexpr char16_t KEchappement = u'\\';
constexpr size_t KNombreChamps = 9;

[[noreturn]] void ParametreIncorrect() { throw Exception("Paramètre incorrect"); }

TypeGenreActionInstallationHebergee LireAction(const std::string& ATexte) {
  const std::string LCherche = EnMajuscules(ATexte);
  std::optional<TypeGenreActionInstallationHebergee> L;
  boost::mp11::mp_for_each<boost::describe::describe_enumerators<TypeGenreActionInstallationHebergee>>([&](auto D) {
    if (EnMajuscules(D.name) == LCherche) L = D.value;
  });
  if (!L) ParametreIncorrect();
  return *L;
}

// An integer (non-zero is true) or the words True and False in any case.
bool LireBooleen(const std::string& ATexte) {
  const std::string L = EnMajuscules(ATexte);
  if (L == "TRUE") return true;
  if (L == "FALSE") return false;
  int64_t LValeur = 0;
  const auto [LFin, LErreur] = std::from_chars(ATexte.data(), ATexte.data() + ATexte.size(), LValeur);
  if (ATexte.empty() || LErreur != std::errc() || LFin != ATexte.data() + ATexte.size())
    throw EConvertError("'" + ATexte + "' n'est pas une valeur booléenne correcte");
  return LValeur != 0;
}

uint16_t LirePort(const std::string& ATexte) {
  int64_t LValeur = 0;
  const auto [LFin, LErreur] = std::from_chars(ATexte.data(), ATexte.data() + ATexte.size(), LValeur);
  if (ATexte.empty() || LErreur != std::errc() || LFin != ATexte.data() + ATexte.size())
    throw EConvertError("'" + ATexte + "' n'est pas une valeur entière correcte");
  if (LValeur < 0 || LValeur > 65535) ParametreIncorrect();
  return static_cast<uint16_t>(LValeur);
}

}  // namespace

std::string EcrireParamInstallationHebergee(const TypeParamInstallationHebergee& AParam) {
  const TypeConfigInstallationServiceNT& S = AParam.ConfigInstallationServiceNT;
  const TypeConfigAdministrationDistance& A = AParam.ConfigAdministrationDistance;
  const char* LAction = boost::describe::enum_to_string(S.Action, "GAIH_Aucune");
  return EncoderListe({KVersionParamInstallationHebergee, LAction, S.GUID, S.Libelle, A.EstSecurise ? "-1" : "0",
                       A.AdresseEcoute, std::to_string(A.PortEcoute), A.RacineUrl, AParam.ConfigDivers.SurchargeProgramData},
                      KSeparateur, KEchappement);
}

TypeParamInstallationHebergee LireParamInstallationHebergee(const std::string& ATexte) {
  const std::vector<std::string> L = DecoderListe(ATexte, KSeparateur, KEchappement);
  if (L.size() != KNombreChamps || L[0] != KVersionParamInstallationHebergee) ParametreIncorrect();
  TypeParamInstallationHebergee R;
  R.ConfigInstallationServiceNT = {LireAction(L[1]), L[2], L[3]};
  R.ConfigAdministrationDistance = {LireBooleen(L[4]), L[5], LirePort(L[6]), L[7]};
  R.ConfigDivers.SurchargeProgramData = L[8];
  return R;
}

}  // namespace qv
