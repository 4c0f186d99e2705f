// The students of the planning base: identity, personal and contact data (enciphered in the
// record), birth, year of study, national student-information items and the links to the
// small reference tables. Marks, memberships and survey answers point to its articles.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "base/tables/EnregistrementLong.h"
#include "base/tables/TableQV.h"
#include "core/base/vocabulary/Adresse.h"
#include "core/base/vocabulary/Http.h"
#include "core/base/vocabulary/Personnes.h"
#include "core/base/vocabulary/TextesPersonnes.h"
#include "core/crypto/TelephoneChiffre.h"
#include "model/domains/Note.h"

namespace qv {

class TParametresConfiguration;
class TXiAmenagement;
class TXiAssurance;
class TXiAvisFinal;
class TXiCivilite;
class TXiClassePrepaDer;
class TXiCopieUtilisateur;
class TXiDepartement;
class TXiDiplomeBAC;
class TXiDureeMOBPCO;
class TXiEchangeInternational;
class TXiEnseignementDistance;
class TXiEtablissementExt;
class TXiFichierExterne;
class TXiFonctionnaire;
class TXiLieu;
class TXiModaliteAdmission;
class TXiMotifCotisation;
class TXiMutuelle;
class TXiParcoursType;
class TXiPays;
class TXiProvince;
class TXiSituationPrecedente;
class TXiSpecialiteBAC;
class TXiStatutInscription;
class TXiTypeDernierDiplome;
class TXiTypeMOBPCO;
class TXiUniteRattachement;

struct TypeTelephoneEleve {
  TypeTelephoneChiffre Fixe;
  TypeTelephoneChiffre Portable;
  friend bool operator==(const TypeTelephoneEleve&, const TypeTelephoneEleve&) = default;
};
QV_ENREGISTREMENT(TypeTelephoneEleve, Fixe, Portable)

struct TypeInfoNaissance {
  TDateTime Date = 0;  // 0: not given
  uint32_t NumeroLieu = 0;
  TypeSexe Sexe = TS_Masculin;
  friend bool operator==(const TypeInfoNaissance&, const TypeInfoNaissance&) = default;
};
QV_ENREGISTREMENT(TypeInfoNaissance, Date, NumeroLieu, Sexe)

struct TypeInfoAnnee {
  bool Redoublant = false;
  std::string Cursus;
  uint32_t NumeroModaliteAdmission = 0;
  friend bool operator==(const TypeInfoAnnee&, const TypeInfoAnnee&) = default;
};
QV_ENREGISTREMENT(TypeInfoAnnee, Redoublant, Cursus, NumeroModaliteAdmission)

struct TypeEleve {
  uint32_t Ident = 0;
  TypeChaineChiffree Identifiant;
  uint32_t NumeroCivilite = 0;
  std::string Nom;
  std::string NomJF;
  std::string Prenom;
  std::string Prenom2;
  std::string Prenom3;
  std::string PrenomUsage;
  TypeAdresse Adresse;
  TypeTelephoneEleve Telephone;
  TypeChaineChiffree NumeroNational;
  TypeChaineChiffree NumeroSecuriteS;
  TypeChaineChiffree CleSecuriteS;
  TypeChaineChiffree Commentaire;
  uint32_t NumeroEtablExt = 0;
  uint32_t NumeroAssurance = 0;
  uint32_t NumeroMutuelle = 0;
  TypeCotisation Cotisation = TC_Sans;
  uint32_t MotifCotisation = 0;
  TypeChaineChiffree NumeroContrat;
  TypeChaineChiffree AutreInformation;
  TypeInfoNaissance InfoNaissance;
  TypeInfoAnnee InfoAnnee;
  bool EstIndependant = false;
  TDateTime DateInscription = 0;
  TypeChaineChiffree Email;
  bool EstPublie = false;
  uint32_t Proprietaire = 0;
  bool AvecReceptionSMS = false;
  bool DestinataireEnvoiInfo = false;
  uint32_t NumeroPhoto = 0;
  TypeChaineChiffree NumeroDOrdre;
  TypeAutorisationsIndividu AutorisationsIndividu;
  TypeChaineChiffree CodeFiscal;
  uint32_t NumeroAvisFinal = 0;
  TypeNote BonusFinal = 0;
  bool EstEligibleSise = false;
  uint32_t NumeroDiplomeBAC = 0;
  uint32_t NumeroSpecialite1BAC = 0;
  uint32_t NumeroSpecialite2BAC = 0;
  uint32_t NumeroDepartementBAC = 0;
  std::string AnneeObtentionBAC;
  std::string AnneeEntree;
  bool InscriptionPrincipale = false;
  bool Reimmatriculation = false;
  bool ValidationAcquis = false;
  std::string NiveauDansDiplome;
  uint32_t NumeroStatutInscription = 0;
  uint32_t NumeroFonctionnaire = 0;
  uint32_t NumeroEnseignementDistance = 0;
  uint32_t NumeroAmenagement = 0;
  uint32_t NumeroEchangeInternational = 0;
  uint32_t NumeroClassePrepaDer = 0;
  uint32_t NumeroTypeDernierDiplome = 0;
  uint32_t NumeroSituationPrecedente = 0;
  uint32_t NumeroParcoursType = 0;
  uint32_t NumeroUniteRattachement = 0;
  uint32_t NumeroDureeMOBPCO = 0;
  uint32_t NumeroTypeMOBPCO = 0;
  uint32_t NumeroPaysMOBPCO = 0;
  TypeEspacePointWeb DroitAccesEspaces = AccesEspaceWeb;
  TDateTime DateEntreeFormation = 0;
  TDateTime DateSortieFormation = 0;
  friend bool operator==(const TypeEleve&, const TypeEleve&) = default;
};
QV_ENREGISTREMENT_LONG(TypeEleve, (Ident, Identifiant, NumeroCivilite, Nom, NomJF, Prenom, Prenom2, Prenom3, PrenomUsage, Adresse,
                  Telephone, NumeroNational, NumeroSecuriteS, CleSecuriteS, Commentaire, NumeroEtablExt, NumeroAssurance,
                  NumeroMutuelle, Cotisation, MotifCotisation, NumeroContrat, AutreInformation, InfoNaissance, InfoAnnee,
                  EstIndependant, DateInscription, Email, EstPublie, Proprietaire, AvecReceptionSMS,
                  DestinataireEnvoiInfo, NumeroPhoto, NumeroDOrdre, AutorisationsIndividu, CodeFiscal, NumeroAvisFinal,
                  BonusFinal), (EstEligibleSise, NumeroDiplomeBAC, NumeroSpecialite1BAC, NumeroSpecialite2BAC,
                  NumeroDepartementBAC, AnneeObtentionBAC, AnneeEntree, InscriptionPrincipale, Reimmatriculation,
                  ValidationAcquis, NiveauDansDiplome, NumeroStatutInscription, NumeroFonctionnaire,
                  NumeroEnseignementDistance, NumeroAmenagement, NumeroEchangeInternational, NumeroClassePrepaDer,
                  NumeroTypeDernierDiplome, NumeroSituationPrecedente, NumeroParcoursType, NumeroUniteRattachement,
                  NumeroDureeMOBPCO, NumeroTypeMOBPCO, NumeroPaysMOBPCO, DroitAccesEspaces, DateEntreeFormation,
                  DateSortieFormation))
QV_TABLE_QV_EXTERNE(qv::TypeEleve)

class TXiEleve_Base : public TXiTableQV<TypeEleve> {
  QV_CLASSE(TXiEleve_Base, TXiClientServeur_)
  TXiEleve_Base(TParametresConfiguration* AConfiguration, TXiAmenagement* AAmenagements, TXiAssurance* AAssurances,
                TXiAvisFinal* AAvisFinals, TXiCivilite* ACivilites, TXiClassePrepaDer* AClassesPrepaDer,
                TXiCopieUtilisateur* ACopies, TXiDepartement* ADepartements, TXiDiplomeBAC* ADiplomesBAC,
                TXiDureeMOBPCO* ADureesMOBPCO, TXiEchangeInternational* AEchanges,
                TXiEnseignementDistance* AEnseignementsDistance, TXiEtablissementExt* AEtablissementsExt,
                TXiFichierExterne* AFichiers, TXiFonctionnaire* AFonctionnaires, TXiLieu* ALieux,
                TXiModaliteAdmission* AModalites, TXiMotifCotisation* AMotifsCotisation, TXiMutuelle* AMutuelles,
                TXiParcoursType* AParcoursTypes, TXiPays* APays, TXiProvince* AProvinces,
                TXiSituationPrecedente* ASituationsPrecedentes, TXiSpecialiteBAC* ASpecialitesBAC,
                TXiStatutInscription* AStatutsInscription, TXiTypeDernierDiplome* ATypesDernierDiplome,
                TXiTypeMOBPCO* ATypesMOBPCO, TXiUniteRattachement* AUnitesRattachement);

  // 1 (unique) for a student with an order number, 0 (not indexed) for one without.
  virtual TypeModeIndexation ModeIndexNumeroDOrdre(const TypeEleve& AArticle) const = 0;

  uint32_t NumeroDeLEleve(const std::string& ANom, const std::string& APrenom, TDateTime ADateNaissance,
                          const TypeChaineChiffree& ANumeroNational) const;
  std::vector<uint32_t> ElevesDeLAssurance(uint32_t ANumero) const { return ListePar(KIndexAssurance, 1, &TypeEleve::NumeroAssurance, ANumero); }
  std::vector<uint32_t> ElevesDeLaCivilite(uint32_t ANumero) const { return ListePar(KIndexCivilite, 1, &TypeEleve::NumeroCivilite, ANumero); }
  std::vector<uint32_t> ElevesDuProprietaire(uint32_t ANumero) const { return ListePar(KIndexProprietaire, 1, &TypeEleve::Proprietaire, ANumero); }
  std::vector<uint32_t> ElevesDeLEtablissementExt(uint32_t ANumero) const {
    return ListePar(KIndexEtablExt, 1, &TypeEleve::NumeroEtablExt, ANumero);
  }
  std::vector<uint32_t> ElevesDuMotifCotisation(uint32_t ANumero) const {
    return ListePar(KIndexMotifCotisation, 1, &TypeEleve::MotifCotisation, ANumero);
  }
  std::vector<uint32_t> ElevesDeLaMutuelle(uint32_t ANumero) const { return ListePar(KIndexMutuelle, 1, &TypeEleve::NumeroMutuelle, ANumero); }

  TParametresConfiguration* Configuration() const { return FConfiguration; }
  TXiCopieUtilisateur* Copies() const { return FCopies; }

protected:
  // The ranks of the indexes the searches use, in the order of creation.
  static constexpr size_t KIndexIdentifiant = 4, KIndexProprietaire = 10, KIndexAssurance = 13, KIndexCivilite = 15,
                          KIndexEtablExt = 22, KIndexMotifCotisation = 26, KIndexMutuelle = 27;

private:
  TParametresConfiguration* FConfiguration;  // not owned
  TXiCopieUtilisateur* FCopies;              // not owned
};

class TXiEleve : public TXiEleve_Base {
  QV_CLASSE(TXiEleve, TXiEleve_Base)
  using TXiEleve_Base::TXiEleve_Base;

  void InitialiserArticle(TypeEleve& ARecord) const override;
  TypeModeIndexation ModeIndexNumeroDOrdre(const TypeEleve& AArticle) const override {
    return AArticle.NumeroDOrdre.IsEmpty() ? modeNonIndexe : modeUnique;
  }

  // 0 for an empty identifier, whoever has none.
  uint32_t NumeroDeIdentifiant(const TypeChaineChiffree& AIdentifiant) const;
  // Empty for a missing student, one space for a student without identifier.
  std::string IdentifiantEnClair(uint32_t ANumero) const;
  // Eighteen years old or more today. Raises EExceptionArticleInexistant for a missing student.
  bool EstMajeur(uint32_t ANumero) const;
  // Whether the existing students among the numbers share one postal address (lines and
  // postcode without regard to case under the locale, place, country and province).
  bool MemeAdresse(const std::vector<uint32_t>& ANumeros) const;
};

// Of age on ADate (days) when born on ANaissance (days, above 0): eighteen years to the day,
// a birthday on 29 February counting from 1 March in years without one.
bool EstMajeurALaDate(TDateTime ANaissance, TDateTime ADate);

}  // namespace qv
