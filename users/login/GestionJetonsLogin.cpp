#include "users/login/GestionJetonsLogin.h"

#include <algorithm>

#include "core/base/Formater.h"

namespace qv {

namespace {

const char KLabelCreation[] = "pour TGestionJetonsLogin (suite à la création du jeton pour le client #%d)";
const char KLabelMiseAJour[] = "pour TGestionJetonsLogin (suite à la mise à jour du jeton pour le client #%d)";
const char KLabelPartage[] = "pour TGestionJetonsLogin (suite au partage du jeton pour le client #%d)";
const char KLabelSuppression[] = "pour TGestionJetonsLogin (suite à la suppression du client #%d";

class TAbonneDeconnexionsJetons : public TAvecInterfaces<TObjetInterfacable, IAbonneDeconnexions> {
public:
  explicit TAbonneDeconnexionsJetons(TGestionJetonsLogin& AGestion) : TAvecInterfaces(true), FGestion(AGestion) {}
  void SurSuppressionIdentifiantImageClient(const TGUID& AIdInterlocuteur, const TRef<IInterlocuteur>& AInterlocuteur) override {
    FGestion.SurSuppressionIdentifiantImageClient(AIdInterlocuteur, AInterlocuteur);
  }
  void SurSuppressionIdentifiantImageServeur(const TGUID&) override { FGestion.SurSuppressionIdentifiantImageServeur(); }

private:
  TGestionJetonsLogin& FGestion;
};

}  // namespace

// ---- Table

uint32_t TXiUtilisateurLogue::Ajouter(const TypeUtilisateurLogue& A) {
  const uint32_t N = ++FDernierNumero;
  FArticles.emplace(N, A);
  FParJeton[A.JetonLogin] = N;
  FParInterlocuteur.emplace(A.IdInterlocuteurLogin, N);
  FParUtilisateur.emplace(std::make_pair(A.InfosUtilisateur.Genre, A.InfosUtilisateur.Ident), N);
  return N;
}

void TXiUtilisateurLogue::Supprimer(uint32_t ANumero) {
  const auto It = FArticles.find(ANumero);
  if (It == FArticles.end()) return;
  const TypeUtilisateurLogue& A = It->second;
  if (const auto J = FParJeton.find(A.JetonLogin); J != FParJeton.end() && J->second == ANumero) FParJeton.erase(J);
  for (auto [D, F] = FParInterlocuteur.equal_range(A.IdInterlocuteurLogin); D != F; ++D)
    if (D->second == ANumero) {
      FParInterlocuteur.erase(D);
      break;
    }
  for (auto [D, F] = FParUtilisateur.equal_range({A.InfosUtilisateur.Genre, A.InfosUtilisateur.Ident}); D != F; ++D)
    if (D->second == ANumero) {
      FParUtilisateur.erase(D);
      break;
    }
  FArticles.erase(It);
}

TypeUtilisateurLogue* TXiUtilisateurLogue::Article(uint32_t ANumero) {
  const auto It = FArticles.find(ANumero);
  return It == FArticles.end() ? nullptr : &It->second;
}

uint32_t TXiUtilisateurLogue::NumeroDeJeton(const TGUID& AJeton) const {
  const auto It = FParJeton.find(AJeton);
  return It == FParJeton.end() ? 0 : It->second;
}

std::vector<uint32_t> TXiUtilisateurLogue::NumerosDInterlocuteur(const TGUID& AIdInterlocuteur) const {
  std::vector<uint32_t> L;
  for (auto [D, F] = FParInterlocuteur.equal_range(AIdInterlocuteur); D != F; ++D) L.push_back(D->second);
  std::sort(L.begin(), L.end());
  return L;
}

uint32_t TXiUtilisateurLogue::PremierNumeroDUtilisateur(uint8_t AGenre, uint32_t AIdent) const {
  uint32_t L = 0;
  for (auto [D, F] = FParUtilisateur.equal_range({AGenre, AIdent}); D != F; ++D)
    if (L == 0 || D->second < L) L = D->second;
  return L;
}

void TXiUtilisateurLogue::ChangerInterlocuteur(uint32_t ANumero, const TGUID& AIdInterlocuteur) {
  TypeUtilisateurLogue* A = Article(ANumero);
  if (!A) return;
  for (auto [D, F] = FParInterlocuteur.equal_range(A->IdInterlocuteurLogin); D != F; ++D)
    if (D->second == ANumero) {
      FParInterlocuteur.erase(D);
      break;
    }
  A->IdInterlocuteurLogin = AIdInterlocuteur;
  FParInterlocuteur.emplace(AIdInterlocuteur, ANumero);
}

void TXiUtilisateurLogue::Vider() {
  FArticles.clear();
  FParJeton.clear();
  FParInterlocuteur.clear();
  FParUtilisateur.clear();
}

// ---- Register

TGestionJetonsLogin::TGestionJetonsLogin(TRef<IGestionDeconnexions> AGestionDeconnexions)
    : TAvecInterfaces(true), FGestionDeconnexions(std::move(AGestionDeconnexions)) {
  FAbonneDeconnexions = InterfaceDe<IAbonneDeconnexions>(Creer<TAbonneDeconnexionsJetons>(*this));
  if (FGestionDeconnexions) FGestionDeconnexions->GetInvocateurAbonnes()->Abonner(FAbonneDeconnexions);
}

TGestionJetonsLogin::~TGestionJetonsLogin() {
  FTable.Vider();
  if (FGestionDeconnexions) FGestionDeconnexions->GetInvocateurAbonnes()->Desabonner(FAbonneDeconnexions);
}

void TGestionJetonsLogin::Surveiller(const TGUID& AIdInterlocuteur, const TRef<IInterlocuteur>& AInterlocuteur, const char* AFormat,
                                     uint32_t ANumero) {
  if (FGestionDeconnexions && AInterlocuteur)
    FGestionDeconnexions->DemarrerSurveillanceClient(AIdInterlocuteur, AInterlocuteur, Formater(AFormat, {static_cast<int32_t>(ANumero)}));
}

void TGestionJetonsLogin::SupprimerLigne(uint32_t ANumero, const TRef<IInterlocuteur>& AInterlocuteur) {
  TypeUtilisateurLogue* A = FTable.Article(ANumero);
  if (!A) return;
  const TGUID LIdInterlocuteur = A->IdInterlocuteurLogin;
  FTable.Supprimer(ANumero);
  if (FGestionDeconnexions && AInterlocuteur)
    FGestionDeconnexions->ArreterSurveillanceClient(LIdInterlocuteur, AInterlocuteur->GetIdentifiant(),
                                                    Formater(KLabelSuppression, {static_cast<int32_t>(ANumero)}));
}

void TGestionJetonsLogin::CreerOuMettreAJourJeton(const TGUID& AIdInterlocuteurLogin, TRef<IInterlocuteur> AInterlocuteur,
                                                  TypeStatutConnexion AStatutDemande, TypeStatutConnexion AStatut, uint8_t AGenre,
                                                  uint32_t AIdent, TypeProtocoleLogin AProtocole, bool ANouveauJeton, TGUID& AJetonLogin) {
  if (ANouveauJeton) {
    if (const uint32_t N = FTable.NumeroDeJeton(AJetonLogin)) SupprimerLigne(N, AInterlocuteur);
    if (AJetonLogin.EstNul()) {
      do AJetonLogin = TGUID::Nouveau();
      while (FTable.NumeroDeJeton(AJetonLogin) != 0);
    }
  } else if (const uint32_t N = FTable.NumeroDeJeton(AJetonLogin)) {
    FTable.ChangerInterlocuteur(N, AIdInterlocuteurLogin);
    Surveiller(AIdInterlocuteurLogin, AInterlocuteur, KLabelMiseAJour, N);
    return;
  }
  const uint32_t N =
      FTable.Ajouter({AIdInterlocuteurLogin, AJetonLogin, {AStatutDemande, AStatut, AGenre, AIdent, AProtocole, Maintenant()}});
  Surveiller(AIdInterlocuteurLogin, AInterlocuteur, KLabelCreation, N);
}

void TGestionJetonsLogin::PartagerJeton(const TGUID& AIdInterlocuteurActuel, const TGUID& ANouvelIdInterlocuteur,
                                        TRef<IInterlocuteur> AInterlocuteur, const TGUID& AJetonLogin) {
  const uint32_t N = FTable.NumeroDeJeton(AJetonLogin);
  if (N == 0 || !(FTable.Article(N)->IdInterlocuteurLogin == AIdInterlocuteurActuel)) return;
  FTable.ChangerInterlocuteur(N, ANouvelIdInterlocuteur);
  Surveiller(ANouvelIdInterlocuteur, AInterlocuteur, KLabelPartage, N);
}

bool TGestionJetonsLogin::SupprimerJeton(const TGUID& AJetonLogin, TRef<IInterlocuteur> AInterlocuteur) {
  const uint32_t N = FTable.NumeroDeJeton(AJetonLogin);
  if (N == 0) return false;
  SupprimerLigne(N, AInterlocuteur);
  return true;
}

bool TGestionJetonsLogin::GetInfosJeton(const TGUID& AJetonLogin, TypeInfosUtilisateurConnecte& AInfos) {
  const uint32_t N = FTable.NumeroDeJeton(AJetonLogin);
  AInfos = N ? FTable.Article(N)->InfosUtilisateur : TypeInfosUtilisateurConnecte{};
  return N != 0;
}

bool TGestionJetonsLogin::GetJetonUtilisateur(uint8_t AGenre, uint32_t AIdent, TGUID& AJetonLogin, TypeInfosUtilisateurConnecte& AInfos) {
  const uint32_t N = FTable.PremierNumeroDUtilisateur(AGenre, AIdent);
  AJetonLogin = N ? FTable.Article(N)->JetonLogin : TGUID{};
  AInfos = N ? FTable.Article(N)->InfosUtilisateur : TypeInfosUtilisateurConnecte{};
  return N != 0;
}

std::vector<TGUID> TGestionJetonsLogin::GetJetons() {
  std::vector<TGUID> L;
  L.reserve(FTable.Articles().size());
  for (const auto& [N, A] : FTable.Articles()) L.push_back(A.JetonLogin);
  return L;
}

bool TGestionJetonsLogin::RafraichirDateLogin(const TGUID& AJetonLogin) {
  const uint32_t N = FTable.NumeroDeJeton(AJetonLogin);
  if (N == 0) return false;
  FTable.Article(N)->InfosUtilisateur.DateLogin = Maintenant();
  return true;
}

void TGestionJetonsLogin::SurSuppressionIdentifiantImageClient(const TGUID& AIdInterlocuteur, const TRef<IInterlocuteur>& AInterlocuteur) {
  for (const uint32_t N : FTable.NumerosDInterlocuteur(AIdInterlocuteur)) SupprimerLigne(N, AInterlocuteur);
}

}  // namespace qv
