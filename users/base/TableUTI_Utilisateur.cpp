#include "users/base/TableUTI_Utilisateur.h"

#include <boost/describe/enumerators.hpp>
#include <boost/mp11/algorithm.hpp>

#include "core/base/vocabulary/TextesPersonnes.h"
#include "users/base/TableUTI_ReferencesBU.h"
#include "users/base/TableUTI_SourcesIdentifiant.h"

namespace qv {

template class TXiClientServeur<TypeUtilisateur>;

namespace {

class TEtatXiUtilisateur : public TEtatXiClientServeur {
public:
  uint32_t FUtilisateurCourant = 0;
  uint32_t FNumeroAdministrateurInitial = 0;
  uint32_t FNumeroInvite = 0;
  TypeEnsemble<uint32_t> FUtilisateursInitiaux;
};

template <class E>
constexpr size_t NombreValeurs() {
  return boost::mp11::mp_size<boost::describe::describe_enumerators<E>>::value;
}

std::string FormaterNom(const std::string& ANom, const std::string& APrenom, const std::string& ACivilite,
                        uint8_t AFormat) {
  const auto LMode = AFormat < NombreValeurs<TypeModeNomEtPrenom>() ? static_cast<TypeModeNomEtPrenom>(AFormat) : MNP_Nom;
  return FormaterNomPrenomCivilite(ANom, {APrenom}, APrenom, ACivilite, LMode);
}

template <class M>
M ChampDe(const TXiUtilisateur& ATable, uint32_t ANumero, M TypeUtilisateur::*AChamp) {
  const TypeUtilisateur* L = ATable.ArticleDeNumero(ANumero, mlNil);
  return L ? L->*AChamp : M{};
}

}  // namespace

TXiUtilisateur_Base::TXiUtilisateur_Base(TXiPaysBU* ATablePays, TXiRegionBU* ATableRegions, TXiVilleBU* ATableVilles)
    : FPays(ATablePays),
      FRegions(ATableRegions),
      FVilles(ATableVilles),
      // Logins meet ignoring case and accents in the index; a lookup then decides whether
      // the finer differences count.
      FIndexLogin(CreerIndex(true,
                             [](const TypeUtilisateur& A, const TypeUtilisateur& B) {
                               return ComparerLoginsPourIndex(&A.SecretAuthentification.Login,
                                                              &B.SecretAuthentification.Login);
                             })),
      FIndexNomPrenom(CreerIndex(true, {"Nom", "Prenom"})),
      FIndexPays(CreerIndex(false, {"NumeroPays"})),
      FIndexRegion(CreerIndex(false, {"NumeroRegion"})),
      FIndexVille(CreerIndex(false, {"NumeroVille"})) {}

void TXiUtilisateur_Base::DeclarerReferencements() {
  DeclarerReferencement("NumeroPays", FPays, true);
  DeclarerReferencement("NumeroRegion", FRegions, true);
  DeclarerReferencement("NumeroVille", FVilles, true);
}

TXiUtilisateur::TXiUtilisateur(TXiPaysBU* ATablePays, TXiRegionBU* ATableRegions, TXiVilleBU* ATableVilles)
    : TXiUtilisateur_Base(ATablePays, ATableRegions, ATableVilles) {}

bool TXiUtilisateur::PeutModifierArticle(uint32_t ANumero) {
  return TXiUtilisateur_Base::PeutModifierArticle(ANumero) && !EstUtilisateurInitial(ANumero);
}

bool TXiUtilisateur::PeutSupprimerArticle(uint32_t ANumero) {
  return TXiUtilisateur_Base::PeutSupprimerArticle(ANumero) && !EstUtilisateurInitial(ANumero);
}

void TXiUtilisateur::Vider() {
  TXiUtilisateur_Base::Vider();
  FNumeroAdministrateurInitial = 0;
  FNumeroInvite = 0;
  FUtilisateursInitiaux.Clear();
  FUtilisateurCourant = 0;
}

void TXiUtilisateur::InitialiserArticle(TypeUtilisateur& ARecord) const {
  ARecord = TypeUtilisateur{};
  ARecord.SecretAuthentification.Initialiser();
  ARecord.GestionDoubleAuthentification.Initialiser();
  ARecord.Synchronise = true;
  ARecord.FonctionsUtilisateur = TypeFonctionsUtilisateur{FU_UtilisateurBase, FU_AdminBasePotentiel};
}

uint32_t TXiUtilisateur::NumeroParLogin(const TypeLoginChiffre& ALogin) const {
  TypeUtilisateur LCle;
  LCle.SecretAuthentification.Login = ALogin;
  const uint32_t LNumero = FIndexLogin->NumeroDeCle(LCle);
  if (LNumero == 0 || ALogin.FModeComparaison == KModeLoginIndex) return LNumero;
  return ALogin.MemeValeurQue(ArticleExistant(LNumero).SecretAuthentification.Login) ? LNumero : 0;
}

uint32_t TXiUtilisateur::NumeroParLoginEnClair(const std::string& ALogin) const {
  return NumeroParLogin(TypeLoginChiffre::Create(ALogin));
}

uint32_t TXiUtilisateur::NumeroParNomPrenom(const std::string& ANom, const std::string& APrenom) const {
  TypeUtilisateur LCle;
  LCle.Nom = ANom;
  LCle.Prenom = APrenom;
  return FIndexNomPrenom->NumeroDeCle(LCle);
}

TypeLoginChiffre TXiUtilisateur::LoginUtilisateur(uint32_t ANumero) const {
  const TypeUtilisateur* L = ArticleDeNumero(ANumero, mlNil);
  return L ? L->SecretAuthentification.Login : TypeLoginChiffre::Create("");
}

TypeMotDePasseChiffre TXiUtilisateur::EmpreinteMotDePasse(uint32_t ANumero) const {
  const TypeUtilisateur* L = ArticleDeNumero(ANumero, mlNil);
  return L ? L->SecretAuthentification.GetEmpreinteNumerique() : TypeMotDePasseChiffre::Create("");
}

std::string TXiUtilisateur::NomAffichageUtilisateur(uint32_t ANumero, uint8_t AFormat) const {
  const TypeUtilisateur* L = ArticleDeNumero(ANumero, mlNil);
  if (!L) return {};
  if (L->Nom.empty()) return L->SecretAuthentification.Login.EnClair();
  return FormaterNom(L->Nom, L->Prenom, L->Civilite, AFormat);
}

std::string TXiUtilisateur::EMailUtilisateur(uint32_t ANumero) const {
  const TypeUtilisateur* L = ArticleDeNumero(ANumero, mlNil);
  return L ? DechiffrerChaine(L->Email) : std::string();
}

bool TXiUtilisateur::EstAdminBasePotentiel(uint32_t ANumero) const {
  return FonctionsDeUtilisateur(ANumero).Contient(FU_AdminBasePotentiel);
}

TypeFonctionsUtilisateur TXiUtilisateur::FonctionsDeUtilisateur(uint32_t ANumero) const {
  const TypeUtilisateur* L = ArticleDeNumero(ANumero, mlNil);
  return L ? L->FonctionsUtilisateur : TypeFonctionsUtilisateur{};
}

uint32_t TXiUtilisateur::PremierUtilisateurDeFonction(TypeFonctionUtilisateur AFonction) const {
  if (static_cast<size_t>(AFonction) >= NombreValeurs<TypeFonctionUtilisateur>()) return 0;
  for (uint32_t N : *this)
    if (ArticleExistant(N).FonctionsUtilisateur.Contient(AFonction)) return N;
  return 0;
}

std::vector<uint32_t> TXiUtilisateur::UtilisateursDeFonction(TypeFonctionUtilisateur AFonction) const {
  std::vector<uint32_t> L;
  for (uint32_t N : *this)
    if (ArticleExistant(N).FonctionsUtilisateur.Contient(AFonction)) L.push_back(N);
  return L;
}

uint32_t TXiUtilisateur::PremierSuperUtilisateurAvecMotDePasse() const {
  for (uint32_t N : *this) {
    const TypeUtilisateur& L = ArticleExistant(N);
    if (EstSuperUtilisateur(L) && L.SecretAuthentification.EstUnMotDePasseNonVide()) return N;
  }
  return 0;
}

TEtatXi* TXiUtilisateur::CreerEtat() const { return Creer<TEtatXiUtilisateur>(); }

void TXiUtilisateur::CopierEtat(TEtatXi& ADestination) const {
  TXiUtilisateur_Base::CopierEtat(ADestination);
  auto& L = static_cast<TEtatXiUtilisateur&>(ADestination);
  L.FUtilisateurCourant = FUtilisateurCourant;
  L.FNumeroAdministrateurInitial = FNumeroAdministrateurInitial;
  L.FNumeroInvite = FNumeroInvite;
  L.FUtilisateursInitiaux = FUtilisateursInitiaux;
}

void TXiUtilisateur::RestaurerEtat(const TEtatXi& ASource) {
  TXiUtilisateur_Base::RestaurerEtat(ASource);
  const auto& L = static_cast<const TEtatXiUtilisateur&>(ASource);
  FUtilisateurCourant = L.FUtilisateurCourant;
  FNumeroAdministrateurInitial = L.FNumeroAdministrateurInitial;
  FNumeroInvite = L.FNumeroInvite;
  FUtilisateursInitiaux = L.FUtilisateursInitiaux;
}

// ---- display texts

TRequetesVisuUtilisateur::TRequetesVisuUtilisateur(TXiUtilisateur* AUtilisateurs, TXiVilleBU* AVilles,
                                                   TXiRegionBU* ARegions, TXiPaysBU* APays,
                                                   TXiIdSourceIdentifiant* AIdSources)
    : FUtilisateurs(AUtilisateurs), FVilles(AVilles), FRegions(ARegions), FPays(APays), FIdSources(AIdSources) {}

std::string TRequetesVisuUtilisateur::Dechiffre(uint32_t ANumero, TypeChaineChiffree TypeUtilisateur::*AChamp) const {
  const TypeUtilisateur* L = FUtilisateurs->ArticleDeNumero(ANumero, mlNil);
  return L ? DechiffrerChaine(L->*AChamp) : std::string();
}

std::string TRequetesVisuUtilisateur::Adresse1(uint32_t ANumero) const { return Dechiffre(ANumero, &TypeUtilisateur::Adresse1); }
std::string TRequetesVisuUtilisateur::Adresse2(uint32_t ANumero) const { return Dechiffre(ANumero, &TypeUtilisateur::Adresse2); }
std::string TRequetesVisuUtilisateur::Adresse3(uint32_t ANumero) const { return Dechiffre(ANumero, &TypeUtilisateur::Adresse3); }
std::string TRequetesVisuUtilisateur::Adresse4(uint32_t ANumero) const { return Dechiffre(ANumero, &TypeUtilisateur::Adresse4); }
std::string TRequetesVisuUtilisateur::CodePostal(uint32_t ANumero) const {
  return Dechiffre(ANumero, &TypeUtilisateur::CodePostal);
}

std::string TRequetesVisuUtilisateur::Ville(uint32_t ANumero) const {
  const uint32_t L = ChampDe(*FUtilisateurs, ANumero, &TypeUtilisateur::NumeroVille);
  const TypeVilleBU* V = FVilles->ArticleDeNumero(L, mlNil);
  return V ? V->Nom : std::string();
}

std::string TRequetesVisuUtilisateur::Region(uint32_t ANumero) const {
  const uint32_t L = ChampDe(*FUtilisateurs, ANumero, &TypeUtilisateur::NumeroRegion);
  const TypeRegionBU* R = FRegions->ArticleDeNumero(L, mlNil);
  return R ? R->Nom : std::string();
}

std::string TRequetesVisuUtilisateur::Pays(uint32_t ANumero) const {
  const uint32_t L = ChampDe(*FUtilisateurs, ANumero, &TypeUtilisateur::NumeroPays);
  const TypePaysBU* P = FPays->ArticleDeNumero(L, mlNil);
  return P ? P->Nom : std::string();
}

std::string TRequetesVisuUtilisateur::Civilite(uint32_t ANumero) const {
  return ChampDe(*FUtilisateurs, ANumero, &TypeUtilisateur::Civilite);
}

std::string TRequetesVisuUtilisateur::NomPrenom(uint32_t ANumero, uint8_t AFormat) const {
  const TypeUtilisateur* L = FUtilisateurs->ArticleDeNumero(ANumero, mlNil);
  return L ? FormaterNom(L->Nom, L->Prenom, L->Civilite, AFormat) : std::string();
}

std::string TRequetesVisuUtilisateur::IdentifiantCAS(uint32_t ANumero) const {
  if (!FIdSources || !FUtilisateurs->Existe(ANumero)) return {};
  return FIdSources->IdentifiantDeUtilisateur(ANumero, SI_Cas).EnClair();
}

}  // namespace qv
