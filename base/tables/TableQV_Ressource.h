// The resources of the planning in one table, told apart by their genre: teachers, groups,
// classes, TD groups, options and rooms. Courses, availabilities, services and queries point
// to them by number; their personal data stay enciphered.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "app/framework/TypeRessourceEx.h"
#include "base/tables/EnregistrementLong.h"
#include "base/tables/TableQV.h"
#include "core/base/vocabulary/Adresse.h"
#include "core/base/vocabulary/Cours.h"
#include "core/base/vocabulary/Http.h"
#include "core/base/vocabulary/Messagerie.h"
#include "core/base/vocabulary/Notation.h"
#include "core/base/vocabulary/Personnes.h"
#include "core/crypto/TelephoneChiffre.h"
#include "model/domains/Domaine.h"
#include "model/domains/Duree.h"
#include "model/domains/Note.h"
#include "model/domains/Vocabulaire.h"

namespace qv {

class TParametresConfiguration;
class TParametresNotation;
class TParametresStatutProfesseur;
class TParametresTemps;
class TXiAutorisationProfesseur;
class TXiCalendrier;
class TXiCivilite;
class TXiCopieUtilisateur;
class TXiCoutHoraire;
class TXiFichierExterne;
class TXiFormationAnnee;
class TXiLieu;
class TXiMaquetteBulletinMultiAnnee;
class TXiMaquetteRecapECTS;
class TXiMaquetteReleveDeNotes;
class TXiMutuelle;
class TXiPays;
class TXiProvince;
class TXiSite;
class TXiStatutProfesseur;

using TypeGenresRessource = TEnsemble<TypeGenreRessource, Salle>;

struct TypeTelephoneProfesseur {
  TypeTelephoneChiffre Fixe;
  TypeTelephoneChiffre Portable;
  TypeTelephoneChiffre Bureau;
  friend bool operator==(const TypeTelephoneProfesseur&, const TypeTelephoneProfesseur&) = default;
};
QV_ENREGISTREMENT(TypeTelephoneProfesseur, Fixe, Portable, Bureau)

struct TypeInfoNaissanceProfesseur {
  TDateTime Date = 0;
  uint32_t NumeroLieu = 0;
  friend bool operator==(const TypeInfoNaissanceProfesseur&, const TypeInfoNaissanceProfesseur&) = default;
};
QV_ENREGISTREMENT(TypeInfoNaissanceProfesseur, Date, NumeroLieu)

struct TypeRessource {
  uint32_t Ident = 0;
  TypeChaineChiffree Identifiant;
  std::string Code;
  std::string Nom;
  std::string LibelleLong;
  TypeDureeEnPlace MaxHeuresJour = 0;
  TypeDureeEnPlace MaxHeuresHebdo = 0;
  int32_t EffectifSaisi = 0;
  TypeEnsembleEspacePublie EspacePublie;
  bool EstImprimable = false;
  TypeDomaine DomaineModifie;
  uint32_t Proprietaire = 0;
  TypeGenreRessource Genre = Professeur;
  uint32_t NumeroCivilite = 0;
  uint32_t NumeroStatut = 0;
  TypeDuree QuotiteServiceProf = 0;
  TypeDuree QuotiteT1Prof = 0;
  TypeDuree QuotiteT1MaxHebdoProf = 0;
  TypeDuree QuotiteT1MaxCycleProf = 0;
  TypeDuree QuotiteT2Prof = 0;
  TypeDuree QuotiteT3Prof = 0;
  int32_t NombreMoisDeTravail = 0;
  TypeDuree QuotiteMensuelleProf = 0;
  TypeModeCalculHS ModeCalculHS = AvecT3Min;
  TypeChaineChiffree InfosProfesseur;
  std::string Prenom;
  TypeChaineChiffree Email1;
  TypeChaineChiffree Email2;
  std::string NomJF;
  TypeAdresse Adresse;
  TypeTelephoneProfesseur Telephone;
  TypeInfoNaissanceProfesseur InfoNaissance;
  int32_t JoursParAnMaximum = 0;
  int32_t JoursParSemaineMaximum = 0;
  int32_t DemiJoursParSemaineMaximum = 0;
  bool AvecReceptionSMS = false;
  TypeMailAUtiliser AvecReceptionEMAILPersonnel = mau_Aucun;
  TypeMailAUtiliser AvecReceptionEMAILProfesseur = mau_Aucun;
  TypeMailAUtiliser AvecReceptionEMAILEtudiantParent = mau_Aucun;
  TypeMailAUtiliser AvecReceptionEMAILEntreprise = mau_Aucun;
  uint32_t NumeroCalendrier = 0;
  uint32_t NumeroFormation = 0;
  bool LiensSelonEleves = false;
  int32_t NombreSalles = 0;
  TypeProtectionAcces Protection = TypeProtectionAcces::AccesLibre;
  uint32_t NumeroSite = 0;
  bool AccessibleALAReservation = false;
  uint32_t Couleur = 0;
  uint32_t NumeroCoutHoraire = 0;
  uint32_t NumeroMaquetteReleveDeNotes = 0;
  uint32_t NumeroMaquetteRecapECTS = 0;
  uint32_t NumeroMaquetteBulletinMultiAnnee = 0;
  TypeChaineChiffree Memo;
  bool MemoPubliable = false;
  TypeChaineChiffree CodeFiscal;
  TypeChaineChiffree NumeroTVA;
  uint32_t NumeroPhoto = 0;
  uint32_t NumeroAutorisation = 0;
  bool ECTSAttributionParModule = false;
  bool ECTSAvecRattrapage = false;
  TypeNote ECTSNoteSeuilRattrapage = 0;
  TypeChaineChiffree NumeroSecuriteS;
  TypeChaineChiffree CleSecuriteS;
  uint32_t NumeroMutuelle = 0;
  TypeChaineChiffree Commentaire;
  TypeMethodeCalculMoyenneGenerale MethodeCalculMoyenneGenerale = MCMG_MoyenneDesModules;
  bool AfficherMoyenneDesModules = false;
  TypeMethodeCalculMoyenneAnnuelle MethodeCalculMoyenneAnnuelle = MCMA_CommeMoyenneGenerale;
  TypeChaineChiffree SiteInternet;
  TypeChaineChiffree InformationInterne;
  TypeAutorisationsIndividu AutorisationsIndividu;
  bool PartagePonderation = false;
  bool ValidationModuleAvecECTS = false;
  TypeChaineChiffree NumeroDeclarationActivite;
  TypeGenresEvaluationCompetences SaisieCommentairesCompetences;
  TypeGenresEvaluationCompetences SaisieAppreciationsParBlocCompetences;
  friend bool operator==(const TypeRessource&, const TypeRessource&) = default;
};
QV_ENREGISTREMENT_LONG(TypeRessource,
                       (Ident, Identifiant, Code, Nom, LibelleLong, MaxHeuresJour, MaxHeuresHebdo, EffectifSaisi,
                        EspacePublie, EstImprimable, DomaineModifie, Proprietaire, Genre, NumeroCivilite, NumeroStatut,
                        QuotiteServiceProf, QuotiteT1Prof, QuotiteT1MaxHebdoProf, QuotiteT1MaxCycleProf, QuotiteT2Prof,
                        QuotiteT3Prof, NombreMoisDeTravail, QuotiteMensuelleProf, ModeCalculHS, InfosProfesseur, Prenom,
                        Email1, Email2, NomJF, Adresse, Telephone, InfoNaissance, JoursParAnMaximum,
                        JoursParSemaineMaximum, DemiJoursParSemaineMaximum, AvecReceptionSMS,
                        AvecReceptionEMAILPersonnel, AvecReceptionEMAILProfesseur, AvecReceptionEMAILEtudiantParent,
                        AvecReceptionEMAILEntreprise),
                       (NumeroCalendrier, NumeroFormation, LiensSelonEleves, NombreSalles, Protection, NumeroSite,
                        AccessibleALAReservation, Couleur, NumeroCoutHoraire, NumeroMaquetteReleveDeNotes,
                        NumeroMaquetteRecapECTS, NumeroMaquetteBulletinMultiAnnee, Memo, MemoPubliable, CodeFiscal,
                        NumeroTVA, NumeroPhoto, NumeroAutorisation, ECTSAttributionParModule, ECTSAvecRattrapage,
                        ECTSNoteSeuilRattrapage, NumeroSecuriteS, CleSecuriteS, NumeroMutuelle, Commentaire,
                        MethodeCalculMoyenneGenerale, AfficherMoyenneDesModules, MethodeCalculMoyenneAnnuelle,
                        SiteInternet, InformationInterne, AutorisationsIndividu, PartagePonderation,
                        ValidationModuleAvecECTS, NumeroDeclarationActivite, SaisieCommentairesCompetences,
                        SaisieAppreciationsParBlocCompetences))
QV_TABLE_QV_EXTERNE(qv::TypeRessource)

class TXiRessource_Base : public TXiTableQV<TypeRessource> {
  QV_CLASSE(TXiRessource_Base, TXiClientServeur_)
  TXiRessource_Base(TParametresConfiguration* AConfiguration, TParametresNotation* ANotation,
                    TParametresStatutProfesseur* AStatutProfesseur, TParametresTemps* ATemps,
                    TXiAutorisationProfesseur* AAutorisations, TXiCalendrier* ACalendriers, TXiCivilite* ACivilites,
                    TXiCopieUtilisateur* ACopies, TXiCoutHoraire* ACoutsHoraires, TXiFichierExterne* AFichiers,
                    TXiFormationAnnee* AFormationsAnnee, TXiLieu* ALieux,
                    TXiMaquetteBulletinMultiAnnee* AMaquettesBulletinMultiAnnee,
                    TXiMaquetteRecapECTS* AMaquettesRecapECTS, TXiMaquetteReleveDeNotes* AMaquettesReleveDeNotes,
                    TXiMutuelle* AMutuelles, TXiPays* APays, TXiProvince* AProvinces, TXiSite* ASites,
                    TXiStatutProfesseur* AStatuts);

  // 1 (unique) for an activity declaration number that deciphers to a text, 0 (not indexed)
  // otherwise.
  virtual TypeModeIndexation ModeIndexDeclarationActivite(const TypeRessource& AArticle) const = 0;

  std::vector<uint32_t> RessourcesDeLAutorisation(uint32_t N) const { return ListePar(18, 1, &TypeRessource::NumeroAutorisation, N); }
  std::vector<uint32_t> RessourcesDuCalendrier(uint32_t N) const { return ListePar(19, 1, &TypeRessource::NumeroCalendrier, N); }
  std::vector<uint32_t> RessourcesDeLaCivilite(uint32_t N) const { return ListePar(20, 1, &TypeRessource::NumeroCivilite, N); }
  std::vector<uint32_t> RessourcesDuProprietaire(uint32_t N) const { return ListePar(13, 1, &TypeRessource::Proprietaire, N); }
  std::vector<uint32_t> RessourcesDeLaFormation(uint32_t N) const { return ListePar(23, 1, &TypeRessource::NumeroFormation, N); }
  std::vector<uint32_t> RessourcesDuSite(uint32_t N) const { return ListePar(29, 1, &TypeRessource::NumeroSite, N); }
  std::vector<uint32_t> RessourcesDuStatut(uint32_t N) const { return ListePar(30, 1, &TypeRessource::NumeroStatut, N); }

protected:
  TParametresConfiguration* FConfiguration;     // not owned
  TParametresNotation* FNotation;               // not owned
  TParametresStatutProfesseur* FStatutProfesseur;  // not owned
  TParametresTemps* FTemps;                     // not owned
  TXiAutorisationProfesseur* FAutorisations;    // not owned
  TXiCalendrier* FCalendriers;                  // not owned
  TXiCivilite* FCivilites;                      // not owned
  TXiCopieUtilisateur* FCopies;                 // not owned
  TXiFormationAnnee* FFormationsAnnee;          // not owned
  TXiMaquetteBulletinMultiAnnee* FMaquettesBulletinMultiAnnee;  // not owned
  TXiMaquetteRecapECTS* FMaquettesRecapECTS;    // not owned
  TXiMaquetteReleveDeNotes* FMaquettesReleveDeNotes;  // not owned
  TXiSite* FSites;                              // not owned
  TXiStatutProfesseur* FStatuts;                // not owned
};

class TXiRessource : public TXiRessource_Base {
  QV_CLASSE(TXiRessource, TXiRessource_Base)
  using TXiRessource_Base::TXiRessource_Base;

  // Every genre's default article is grey and published in all nine spaces.
  static constexpr uint32_t KCouleurParDefaut = 0x808080;

  void InitialiserArticle(TypeRessource& ARecord) const override;
  TypeModeIndexation ModeIndexDeclarationActivite(const TypeRessource& AArticle) const override;
  void InitialiserArticleDeGenre(TypeRessource& ARecord, TypeGenreRessource AGenre) const;

  // Salle when the resource does not exist.
  TypeGenreRessource GenreRessource(uint32_t ANumero) const;
  std::vector<uint32_t> ListeParGenre(TypeGenreRessource AGenre) const { return ListePar(2, 1, &TypeRessource::Genre, AGenre); }
  int32_t NombreRessourcesDuGenre(TypeGenreRessource AGenre) const;
  // Ascending numbers, without duplicates.
  std::vector<uint32_t> EnsembleParGenres(TypeGenresRessource AGenres) const;
  std::vector<uint32_t> FiltrerParGenres(const std::vector<uint32_t>& ANumeros, TypeGenresRessource AGenres) const;
  // 0 for an identifier that holds no value.
  uint32_t RessourceParGenreEtIdentifiant(TypeGenreRessource AGenre, const TypeChaineChiffree& AIdentifiant) const;
  // The invalid value for a missing resource or a genre byte outside the enumeration.
  TypeRessourceEx RessourceExDeNumero(uint32_t ANumero) const;
  TypeEnsembleRessourceEx EnsembleRessourcesEx(const std::vector<uint32_t>& ANumeros) const;
  TypeEnsembleEspacePublie EspacesPubliesDeLaRessource(uint32_t N) const { return ChampDe(N, &TypeRessource::EspacePublie); }
  uint32_t FormationDeLaRessource(uint32_t N) const { return ChampDe(N, &TypeRessource::NumeroFormation); }
  std::string LibelleFormationAnnee(uint32_t ANumero) const;
  std::string NomComplet(uint32_t ANumero, bool AAvecCivilite, bool AAvecPrenom) const;
  // Empty for a missing resource, one space for a resource without identifier.
  std::string IdentifiantEnClair(uint32_t ANumero) const;
  std::string MemoPourAffichage(uint32_t ANumero, int AMode, int ALigne, std::string_view ASeparateur) const;
  std::string MemoPourAffichageTronque(uint32_t ANumero, int AMode, int ALigne, std::string_view ASeparateur,
                                       bool& ATronque) const;
  TypeMethodeCalculMoyenneAnnuelle MethodeCalculMoyenneAnnuelleDeClasse(uint32_t ANumero) const;
  bool ProfesseurPartagePonderation(uint32_t ANumero) const;
  bool ClasseValidationModuleAvecECTS(uint32_t ANumero) const;
};

}  // namespace qv
