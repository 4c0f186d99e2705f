#include "base/tables/TableQV_Ressource.h"

#include <algorithm>

#include "CommunProduits/fichiers/XiFichierExterne.h"
#include "base/parametres/ParametresConfiguration.h"
#include "base/parametres/ParametresNotation.h"
#include "base/parametres/ParametresStatutProfesseur.h"
#include "base/parametres/ParametresTemps.h"
#include "base/tables/TableQV_AutorisationProfesseur.h"
#include "base/tables/TableQV_Calendrier.h"
#include "base/tables/TableQV_Civilite.h"
#include "base/tables/TableQV_CopieUtilisateur.h"
#include "base/tables/TableQV_CoutHoraire.h"
#include "base/tables/TableQV_FormationAnnee.h"
#include "base/tables/TableQV_Lieu.h"
#include "base/tables/TableQV_MaquetteBulletinMultiAnnee.h"
#include "base/tables/TableQV_MaquetteRecapECTS.h"
#include "base/tables/TableQV_MaquetteReleveDeNotes.h"
#include "base/tables/TableQV_Mutuelle.h"
#include "base/tables/TableQV_Pays.h"
#include "base/tables/TableQV_Province.h"
#include "base/tables/TableQV_Site.h"
#include "base/tables/TableQV_StatutProfesseur.h"

QV_TABLE_QV_INSTANCE(qv::TypeRessource)

namespace qv {

using T = TypeRessource;

namespace {

// The template flagged as default in a template table; 0 while that table holds no flag.
template <class M>
uint32_t MaquetteParDefautDe(const M* AMaquettes) {
  if constexpr (requires(const M& A) { A.MaquetteParDefaut(); })
    return AMaquettes ? AMaquettes->MaquetteParDefaut() : 0;
  else
    return 0;
}

bool GenreValide(TypeGenreRessource AGenre) { return static_cast<uint8_t>(AGenre) <= static_cast<uint8_t>(Salle); }

}  // namespace

TXiRessource_Base::TXiRessource_Base(TParametresConfiguration* AConfiguration, TParametresNotation* ANotation,
                                     TParametresStatutProfesseur* AStatutProfesseur, TParametresTemps* ATemps,
                                     TXiAutorisationProfesseur* AAutorisations, TXiCalendrier* ACalendriers,
                                     TXiCivilite* ACivilites, TXiCopieUtilisateur* ACopies,
                                     TXiCoutHoraire* ACoutsHoraires, TXiFichierExterne* AFichiers,
                                     TXiFormationAnnee* AFormationsAnnee, TXiLieu* ALieux,
                                     TXiMaquetteBulletinMultiAnnee* AMaquettesBulletinMultiAnnee,
                                     TXiMaquetteRecapECTS* AMaquettesRecapECTS,
                                     TXiMaquetteReleveDeNotes* AMaquettesReleveDeNotes, TXiMutuelle* AMutuelles,
                                     TXiPays* APays, TXiProvince* AProvinces, TXiSite* ASites,
                                     TXiStatutProfesseur* AStatuts)
    : FConfiguration(AConfiguration),
      FNotation(ANotation),
      FStatutProfesseur(AStatutProfesseur),
      FTemps(ATemps),
      FAutorisations(AAutorisations),
      FCalendriers(ACalendriers),
      FCivilites(ACivilites),
      FCopies(ACopies),
      FFormationsAnnee(AFormationsAnnee),
      FMaquettesBulletinMultiAnnee(AMaquettesBulletinMultiAnnee),
      FMaquettesRecapECTS(AMaquettesRecapECTS),
      FMaquettesReleveDeNotes(AMaquettesReleveDeNotes),
      FSites(ASites),
      FStatuts(AStatuts) {
  std::vector<TypeDeclIndex<T>> LIndex = {
      IndexSelonMode<T>({"NumeroDeclarationActivite"}, [this](const T& A) { return ModeIndexDeclarationActivite(A); })};
  for (std::vector<std::string> C : std::vector<std::vector<std::string>>{
           {"Genre"}, {"Genre", "Nom", "Prenom", "Code"}, {"Genre", "Code", "Nom"}, {"Genre", "Prenom", "Nom"}, {"Nom"},
           {"Genre", "Nom", "Code"}, {"Genre", "Ident"}, {"Genre", "Code"}, {"Identifiant"}, {"LibelleLong"},
           {"Genre", "Identifiant"}, {"Proprietaire"}, {"Adresse.Ville"}, {"Adresse.NumeroPays"},
           {"EffectifSaisi", "Nom", "Code"}, {"Genre", "NumeroCoutHoraire"}, {"NumeroAutorisation"}, {"NumeroCalendrier"},
           {"NumeroCivilite"}, {"NumeroCoutHoraire"}, {"NumeroPhoto"}, {"NumeroFormation"},
           {"NumeroMaquetteBulletinMultiAnnee"}, {"NumeroMaquetteRecapECTS"}, {"NumeroMaquetteReleveDeNotes"},
           {"NumeroMutuelle"}, {"Adresse.NumeroProvince"}, {"NumeroSite"}, {"NumeroStatut"}})
    LIndex.push_back(IndexNonUnique<T>(std::move(C)));
  DeclarerIndex(std::move(LIndex));

  const std::vector<std::pair<const char*, TXiClientServeur_*>> LReferences = {
      {"NumeroAutorisation", AAutorisations},
      {"NumeroCalendrier", ACalendriers},
      {"NumeroCivilite", ACivilites},
      {"Proprietaire", ACopies},
      {"NumeroCoutHoraire", ACoutsHoraires},
      {"NumeroPhoto", AFichiers},
      {"NumeroFormation", AFormationsAnnee},
      {"Adresse.Ville", ALieux},
      {"NumeroMaquetteBulletinMultiAnnee", AMaquettesBulletinMultiAnnee},
      {"NumeroMaquetteRecapECTS", AMaquettesRecapECTS},
      {"NumeroMaquetteReleveDeNotes", AMaquettesReleveDeNotes},
      {"NumeroMutuelle", AMutuelles},
      {"Adresse.NumeroPays", APays},
      {"Adresse.NumeroProvince", AProvinces},
      {"NumeroSite", ASites},
      {"NumeroStatut", AStatuts}};
  std::vector<TypeDeclReference> LDecl;
  for (const auto& [C, X] : LReferences)
    if (X) LDecl.push_back(ReferenceParNumero(C, X, true));
  DeclarerReferences(std::move(LDecl));
}

TypeModeIndexation TXiRessource::ModeIndexDeclarationActivite(const T& AArticle) const {
  return DechiffrerChaine(AArticle.NumeroDeclarationActivite).empty() ? modeNonIndexe : modeUnique;
}

void TXiRessource::InitialiserArticle(T& ARecord) const {
  TXiRessource_Base::InitialiserArticle(ARecord);
  InitialiserArticleDeGenre(ARecord, ARecord.Genre);
}

void TXiRessource::InitialiserArticleDeGenre(T& ARecord, TypeGenreRessource AGenre) const {
  TXiRessource_Base::InitialiserArticle(ARecord);
  ARecord.Genre = AGenre;
  if (FTemps) ARecord.DomaineModifie = FTemps->DomaineAnnee();
  if (FCopies) ARecord.Proprietaire = FCopies->CopieUtilisateurConnecte();
  ARecord.EspacePublie = TypeEnsembleEspacePublie::Tout();
  ARecord.EstImprimable = true;
  switch (AGenre) {
    case Professeur: {
      ARecord.NumeroCivilite = 0;
      TypeStatutProfesseur LStatut{};
      uint32_t LNumeroStatut = 0;
      if (FStatuts) {
        FStatuts->InitialiserArticle(LStatut);
        LNumeroStatut = FStatuts->StatutParDefaut();
        if (LNumeroStatut && !FStatuts->LireArticle(LNumeroStatut, LStatut)) {
          LNumeroStatut = 0;
          FStatuts->InitialiserArticle(LStatut);
        }
      }
      ARecord.NumeroStatut = LNumeroStatut;
      if (FConfiguration && FConfiguration->GetCFAActive()) ARecord.QuotiteServiceProf = LStatut.QuotiteAnnuelle;
      if (FStatutProfesseur) ARecord.NombreMoisDeTravail = FStatutProfesseur->GetNbMoisParDefaut();
      ARecord.QuotiteT1Prof = LStatut.QuotiteT1;
      ARecord.QuotiteT2Prof = FStatuts ? FStatuts->AppliquerRapportQuotitesT1(LNumeroStatut, ARecord.QuotiteT1Prof) : 0;
      ARecord.QuotiteT3Prof = ARecord.QuotiteServiceProf - ARecord.QuotiteT1Prof - ARecord.QuotiteT2Prof;
      ARecord.QuotiteT1MaxHebdoProf = LStatut.MaximunT1ParSemaine;
      ARecord.QuotiteT1MaxCycleProf = LStatut.MaximunT1ParCycle;
      if (FConfiguration) ARecord.Telephone.Portable.FIndicatif = ChiffrerChaine(FConfiguration->GetIndicatifSMSDefaut());
      ARecord.AvecReceptionSMS = false;
      ARecord.AvecReceptionEMAILPersonnel = ARecord.AvecReceptionEMAILProfesseur = mau_Aucun;
      ARecord.AvecReceptionEMAILEtudiantParent = ARecord.AvecReceptionEMAILEntreprise = mau_Aucun;
      ARecord.NumeroAutorisation = FAutorisations ? FAutorisations->AutorisationGenerale() : 0;
      ARecord.InformationInterne = ChiffrerChaine("");
      ARecord.NumeroDeclarationActivite = ChiffrerChaine("");
      ARecord.AutorisationsIndividu = {AI_DiffusionPhotoAutorisee};
      ARecord.PartagePonderation = false;
      break;
    }
    case TypeGenreRessource::Classe:
      ARecord.NumeroCalendrier = FCalendriers ? FCalendriers->CalendrierParDefaut() : 0;
      ARecord.LiensSelonEleves = true;
      ARecord.NumeroMaquetteReleveDeNotes = MaquetteParDefautDe(FMaquettesReleveDeNotes);
      ARecord.NumeroMaquetteRecapECTS = MaquetteParDefautDe(FMaquettesRecapECTS);
      ARecord.NumeroMaquetteBulletinMultiAnnee = MaquetteParDefautDe(FMaquettesBulletinMultiAnnee);
      ARecord.ECTSAttributionParModule = true;
      ARecord.ECTSAvecRattrapage = false;
      ARecord.ECTSNoteSeuilRattrapage = FNotation ? FNotation->GetSeuilNotation() : 0;
      ARecord.ValidationModuleAvecECTS = true;
      break;
    case Salle:
      ARecord.NombreSalles = 1;
      ARecord.Protection = TypeProtectionAcces::AccesLibre;
      ARecord.NumeroSite = FSites ? FSites->SiteParDefaut(usSalle) : 0;
      ARecord.AccessibleALAReservation = true;
      ARecord.Memo = ChiffrerChaine("");
      ARecord.MemoPubliable = false;
      break;
    default: break;
  }
  ARecord.Couleur = KCouleurParDefaut;
  if (AGenre == TypeGenreRessource::Classe || AGenre == TD || AGenre == Option) {
    ARecord.SaisieCommentairesCompetences = {GEC_Enseignement, GEC_Entreprise, GEC_AutoEvaluation};
    ARecord.SaisieAppreciationsParBlocCompetences = {GEC_Enseignement, GEC_Entreprise};
  }
}

TypeGenreRessource TXiRessource::GenreRessource(uint32_t ANumero) const {
  const T* L = ArticleDeNumero(ANumero, mlNil);
  return L && GenreValide(L->Genre) ? L->Genre : Salle;
}

int32_t TXiRessource::NombreRessourcesDuGenre(TypeGenreRessource AGenre) const {
  return Index(2).NombreDeCle(Cle(&T::Genre, AGenre), 1);
}

std::vector<uint32_t> TXiRessource::EnsembleParGenres(TypeGenresRessource AGenres) const {
  std::vector<uint32_t> L;
  for (uint8_t G = 0; G <= Salle; ++G)
    if (AGenres.Contient(static_cast<TypeGenreRessource>(G))) {
      const std::vector<uint32_t> LGenre = ListeParGenre(static_cast<TypeGenreRessource>(G));
      L.insert(L.end(), LGenre.begin(), LGenre.end());
    }
  std::sort(L.begin(), L.end());
  L.erase(std::unique(L.begin(), L.end()), L.end());
  return L;
}

std::vector<uint32_t> TXiRessource::FiltrerParGenres(const std::vector<uint32_t>& ANumeros,
                                                     TypeGenresRessource AGenres) const {
  std::vector<uint32_t> L;
  for (uint32_t N : ANumeros) {
    const T* R = ArticleDeNumero(N, mlNil);
    if (R && AGenres.Contient(R->Genre)) L.push_back(N);
  }
  std::sort(L.begin(), L.end());
  L.erase(std::unique(L.begin(), L.end()), L.end());
  return L;
}

uint32_t TXiRessource::RessourceParGenreEtIdentifiant(TypeGenreRessource AGenre,
                                                      const TypeChaineChiffree& AIdentifiant) const {
  if (AIdentifiant.IsEmpty()) return 0;
  return NumeroPar(12, 0, &T::Genre, AGenre, &T::Identifiant, AIdentifiant);
}

TypeRessourceEx TXiRessource::RessourceExDeNumero(uint32_t ANumero) const {
  TypeRessourceEx L;
  L.InitInvalide();
  const T* R = ArticleDeNumero(ANumero, mlNil);
  if (!R) return L;
  // A genre byte from outside the enumeration names nothing.
  if (GenreValide(R->Genre)) L.Init(GenreRessourceEnGenreRessourceEx(R->Genre), ANumero);
  return L;
}

TypeEnsembleRessourceEx TXiRessource::EnsembleRessourcesEx(const std::vector<uint32_t>& ANumeros) const {
  TypeEnsembleRessourceEx L;
  for (uint32_t N : ANumeros) {
    const TypeRessourceEx R = RessourceExDeNumero(N);
    if (R.Genre != InvalideEx) L.Add(R);
  }
  return L;
}

std::string TXiRessource::LibelleFormationAnnee(uint32_t ANumero) const {
  if (ANumero == 0 || !FFormationsAnnee) return {};
  return FFormationsAnnee->LibelleFormation(ANumero) + " (" + FFormationsAnnee->LibelleAnnee(ANumero) + ")";
}

std::string TXiRessource::NomComplet(uint32_t ANumero, bool AAvecCivilite, bool AAvecPrenom) const {
  const T* R = ArticleDeNumero(ANumero, mlNil);
  if (!R) return {};
  if (R->Genre != Professeur) return R->Nom;
  std::string L;
  if (AAvecCivilite && FCivilites && FCivilites->Existe(R->NumeroCivilite))
    L = FCivilites->NomCivilite(R->NumeroCivilite) + " ";
  L += R->Nom;
  if (AAvecPrenom) L += " " + R->Prenom;
  return L;
}

std::string TXiRessource::IdentifiantEnClair(uint32_t ANumero) const {
  const T* R = ArticleDeNumero(ANumero, mlNil);
  if (!R) return {};
  const std::string L = DechiffrerChaine(R->Identifiant);
  return L.empty() ? std::string(" ") : L;
}

std::string TXiRessource::MemoPourAffichageTronque(uint32_t ANumero, int AMode, int ALigne,
                                                   std::string_view ASeparateur, bool& ATronque) const {
  ATronque = false;
  const T* R = ArticleDeNumero(ANumero, mlNil);
  if (!R) return {};
  return TexteMemoPourAffichage(DechiffrerChaine(R->Memo), AMode, ALigne, ASeparateur, ATronque);
}

std::string TXiRessource::MemoPourAffichage(uint32_t ANumero, int AMode, int ALigne, std::string_view ASeparateur) const {
  bool LTronque = false;
  return MemoPourAffichageTronque(ANumero, AMode, ALigne, ASeparateur, LTronque);
}

TypeMethodeCalculMoyenneAnnuelle TXiRessource::MethodeCalculMoyenneAnnuelleDeClasse(uint32_t ANumero) const {
  const T* R = ArticleDeNumero(ANumero, mlNil);
  return R && R->Genre == TypeGenreRessource::Classe ? R->MethodeCalculMoyenneAnnuelle : MCMA_CommeMoyenneGenerale;
}

bool TXiRessource::ProfesseurPartagePonderation(uint32_t ANumero) const {
  const T* R = ArticleDeNumero(ANumero, mlNil);
  return R && R->Genre == Professeur && R->PartagePonderation;
}

bool TXiRessource::ClasseValidationModuleAvecECTS(uint32_t ANumero) const {
  const T* R = ArticleDeNumero(ANumero, mlNil);
  return R && R->Genre == TypeGenreRessource::Classe && R->ValidationModuleAvecECTS;
}

}  // namespace qv
