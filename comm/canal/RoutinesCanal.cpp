#include "comm/canal/RoutinesCanal.h"

#include <nlohmann/json.hpp>

#include <algorithm>

#include "core/crypto/Cryptographie.h"

namespace qv {

namespace {

// The first channel of the route: the position of its first end, or npos when the route
// holds none as the routines expect it (a lone intermediary step stops the search).
size_t PremierCanal(const TypeInfoItineraire& AItineraire) {
  if (AItineraire.size() < 2) return std::string::npos;
  const auto It = std::find_if(AItineraire.begin(), AItineraire.end(), [](const TypeInfoEtapeItineraire& E) { return !E.EstInterlocuteur; });
  if (It == AItineraire.end() || It + 1 == AItineraire.end() || (It + 1)->EstInterlocuteur) return std::string::npos;
  if (It + 2 != AItineraire.end() && !(It + 2)->EstInterlocuteur) return std::string::npos;
  return static_cast<size_t>(It - AItineraire.begin());
}

// Keys or ends the first channel of the route to AIdCible.
bool RouterVersPremierCanal(IInterlocuteur* AInterlocuteur, const TGUID& AIdCible, const TypeOctets* ACle) {
  if (!AInterlocuteur) return false;
  TGUID LIdCanal;
  if (!ChercherApresPremierCanal(AInterlocuteur->GetIdentifiant(), AInterlocuteur->Itineraire(AIdCible), LIdCanal)) return false;
  if (ACle)
    AInterlocuteur->RouterCleCanal(AInterlocuteur->GetIdentifiant(), AIdCible, LIdCanal, *ACle);
  else
    AInterlocuteur->RouterFinCommunication(AInterlocuteur->GetIdentifiant(), AIdCible, LIdCanal);
  return true;
}

}  // namespace

bool ChercherApresPremierCanal(const TGUID& AIdPropre, const TypeInfoItineraire& AItineraire, TGUID& AId) {
  const size_t P = PremierCanal(AItineraire);
  if (P == std::string::npos) return false;
  AId = P + 2 == AItineraire.size() ? AIdPropre : AItineraire[P + 2].IDInterlocuteur;
  return true;
}

bool ChercherApresDernierCanal(const TGUID& AIdPropre, const TypeInfoItineraire& AItineraire, TGUID& AId) {
  for (size_t I = AItineraire.size(); I-- > 1;) {
    if (AItineraire[I].EstInterlocuteur || AItineraire[I - 1].EstInterlocuteur) continue;
    if (I + 1 == AItineraire.size()) {
      AId = AIdPropre;
      return true;
    }
    if (!AItineraire[I + 1].EstInterlocuteur) return false;
    AId = AItineraire[I + 1].IDInterlocuteur;
    return true;
  }
  return false;
}

bool TryGenererCleCanal(IInterlocuteur* AInterlocuteur, const TGUID& AIdCible, TypeOctets& ACle) {
  TGUID LIdCanal;
  if (!AInterlocuteur || !ChercherApresPremierCanal(AInterlocuteur->GetIdentifiant(), AInterlocuteur->Itineraire(AIdCible), LIdCanal))
    return false;
  TypeOctets LCle(KTailleCleCanalGeneree);
  GenererOctetsAleatoires(LCle.data(), KTailleCleCanalGeneree);
  AInterlocuteur->RouterCleCanal(AInterlocuteur->GetIdentifiant(), AIdCible, LIdCanal, LCle);
  ACle = std::move(LCle);
  return true;
}

bool TryGenererCleCanalAppelant(IInterlocuteur* AInterlocuteur, TypeOctets& ACle) {
  return AInterlocuteur && TryGenererCleCanal(AInterlocuteur, AInterlocuteur->GetIdSourceCourante(), ACle);
}

TypeOctets GenererCleCanalAppelant(IInterlocuteur* AInterlocuteur) {
  TypeOctets L;
  if (!TryGenererCleCanalAppelant(AInterlocuteur, L)) throw Exception(KMessageCanalAChiffrerNonIdentifie);
  return L;
}

bool TryDefinirCleCanalServeur(IInterlocuteur* AInterlocuteur, const TypeOctets& ACle) {
  if (!AInterlocuteur) return false;
  const TGUID LIdServeur = AInterlocuteur->GetIdInterlocuteurOrig();
  TGUID LIdCanal;
  if (!ChercherApresDernierCanal(AInterlocuteur->GetIdentifiant(), AInterlocuteur->Itineraire(LIdServeur), LIdCanal)) return false;
  AInterlocuteur->RouterCleCanal(AInterlocuteur->GetIdentifiant(), LIdServeur, LIdCanal, ACle);
  return true;
}

void DefinirCleCanalServeur(IInterlocuteur* AInterlocuteur, const TypeOctets& ACle) {
  if (!TryDefinirCleCanalServeur(AInterlocuteur, ACle)) throw Exception(KMessageCanalAChiffrerNonIdentifie);
}

bool TerminerPremierCanal(IInterlocuteur* AInterlocuteur, const TGUID& AIdCible) {
  return RouterVersPremierCanal(AInterlocuteur, AIdCible, nullptr);
}

bool NomCanalItineraire(const TypeInfoItineraire& AItineraire, std::string& ADescription) {
  const size_t P = PremierCanal(AItineraire);
  if (P == std::string::npos) return false;
  ADescription = AItineraire[P + 1].Nom;
  return true;
}

bool IdPasserelleItineraire(const TypeInfoItineraire& AItineraire, TGUID& AId) {
  const size_t P = PremierCanal(AItineraire);
  if (AItineraire.size() < 3 || P == std::string::npos || P + 2 >= AItineraire.size()) return false;
  const TypeInfoEtapeItineraire& E = AItineraire[P + 2];
  if (!E.Interlocuteur || !E.Interlocuteur->EstImage()) return false;
  AId = E.IDInterlocuteur;
  return true;
}

bool LireChaineJson(const nlohmann::json& AValeur, const std::string& APath, std::string& ATexte) {
  const nlohmann::json* L = &AValeur;
  size_t LDebut = 0;
  while (true) {
    const size_t LFin = APath.find('.', LDebut);
    if (!L->is_object()) return false;
    const auto It = L->find(APath.substr(LDebut, LFin == std::string::npos ? std::string::npos : LFin - LDebut));
    if (It == L->end()) return false;
    L = &*It;
    if (LFin == std::string::npos) break;
    LDebut = LFin + 1;
  }
  if (!L->is_string()) return false;
  ATexte = L->get<std::string>();
  return true;
}

bool TryAdresseDistanteCanal(const std::string& ADescription, std::string& AAdresse) {
  AAdresse.clear();
  const nlohmann::json L = nlohmann::json::parse(ADescription, nullptr, false);
  std::string LType, LDistante;
  if (!LireChaineJson(L, "type", LType)) return false;
  if (LType != "tcp") return true;
  if (!LireChaineJson(L, "remoteaddress", LDistante)) return false;
  if (!LDistante.empty() && LDistante[0] == '[') {
    const size_t P = LDistante.find(']');
    if (P != std::string::npos) AAdresse = LDistante.substr(0, P + 1);
    return true;
  }
  const size_t P = LDistante.find(':');
  if (P != std::string::npos) AAdresse = LDistante.substr(0, P);
  return true;
}

std::string AdresseDistanteCanal(const std::string& ADescription) {
  std::string L;
  if (!TryAdresseDistanteCanal(ADescription, L)) throw Exception(KMessageInfosCanalIncompletes);
  return L;
}

}  // namespace qv
