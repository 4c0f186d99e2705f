#include "base/tables/TableQV_Eleve.h"

#include "base/parametres/ParametresConfiguration.h"
#include "base/tables/TableQV_Amenagement.h"
#include "base/tables/TableQV_Assurance.h"
#include "base/tables/TableQV_AvisFinal.h"
#include "base/tables/TableQV_Civilite.h"
#include "base/tables/TableQV_ClassePrepaDer.h"
#include "base/tables/TableQV_CopieUtilisateur.h"
#include "base/tables/TableQV_Departement.h"
#include "base/tables/TableQV_DiplomeBAC.h"
#include "base/tables/TableQV_DureeMOBPCO.h"
#include "base/tables/TableQV_EchangeInternational.h"
#include "base/tables/TableQV_EnseignementDistance.h"
#include "base/tables/TableQV_EtablissementExt.h"
#include "base/tables/TableQV_Fonctionnaire.h"
#include "base/tables/TableQV_Lieu.h"
#include "base/tables/TableQV_ModaliteAdmission.h"
#include "base/tables/TableQV_MotifCotisation.h"
#include "base/tables/TableQV_Mutuelle.h"
#include "base/tables/TableQV_ParcoursType.h"
#include "base/tables/TableQV_Pays.h"
#include "base/tables/TableQV_Province.h"
#include "base/tables/TableQV_SituationPrecedente.h"
#include "base/tables/TableQV_SpecialiteBAC.h"
#include "base/tables/TableQV_StatutInscription.h"
#include "base/tables/TableQV_TypeDernierDiplome.h"
#include "base/tables/TableQV_TypeMOBPCO.h"
#include "base/tables/TableQV_UniteRattachement.h"
#include "CommunProduits/fichiers/XiFichierExterne.h"
#include "core/base/Comparaisons.h"
#include "core/base/Horodatage.h"
#include "model/domains/Calendrier.h"

QV_TABLE_QV_INSTANCE(qv::TypeEleve)

namespace qv {

using T = TypeEleve;

TXiEleve_Base::TXiEleve_Base(TParametresConfiguration* AConfiguration, TXiAmenagement* AAmenagements,
                             TXiAssurance* AAssurances, TXiAvisFinal* AAvisFinals, TXiCivilite* ACivilites,
                             TXiClassePrepaDer* AClassesPrepaDer, TXiCopieUtilisateur* ACopies,
                             TXiDepartement* ADepartements, TXiDiplomeBAC* ADiplomesBAC, TXiDureeMOBPCO* ADureesMOBPCO,
                             TXiEchangeInternational* AEchanges, TXiEnseignementDistance* AEnseignementsDistance,
                             TXiEtablissementExt* AEtablissementsExt, TXiFichierExterne* AFichiers,
                             TXiFonctionnaire* AFonctionnaires, TXiLieu* ALieux, TXiModaliteAdmission* AModalites,
                             TXiMotifCotisation* AMotifsCotisation, TXiMutuelle* AMutuelles,
                             TXiParcoursType* AParcoursTypes, TXiPays* APays, TXiProvince* AProvinces,
                             TXiSituationPrecedente* ASituationsPrecedentes, TXiSpecialiteBAC* ASpecialitesBAC,
                             TXiStatutInscription* AStatutsInscription, TXiTypeDernierDiplome* ATypesDernierDiplome,
                             TXiTypeMOBPCO* ATypesMOBPCO, TXiUniteRattachement* AUnitesRattachement)
    : FConfiguration(AConfiguration), FCopies(ACopies) {
  std::vector<TypeDeclIndex<T>> LIndex = {
      IndexUnique<T>({"Nom", "Prenom", "InfoNaissance.Date", "NumeroNational"}),
      IndexNonUnique<T>({"NumeroNational"}),
      IndexSelonMode<T>({"NumeroDOrdre"}, [this](const T& A) { return ModeIndexNumeroDOrdre(A); }),
      IndexNonUnique<T>({"Identifiant"}),
      IndexNonUnique<T>({"Nom", "InfoNaissance.Date"}),
      IndexNonUnique<T>({"Nom", "Prenom"})};
  for (const char* C : {"Adresse.Ville", "Adresse.NumeroPays", "InfoAnnee.NumeroModaliteAdmission", "Proprietaire",
                        "NumeroSecuriteS", "NumeroAmenagement", "NumeroAssurance", "NumeroAvisFinal", "NumeroCivilite",
                        "NumeroClassePrepaDer", "NumeroDepartementBAC", "NumeroDiplomeBAC", "NumeroDureeMOBPCO",
                        "NumeroEchangeInternational", "NumeroEnseignementDistance", "NumeroEtablExt", "NumeroPhoto",
                        "NumeroFonctionnaire", "InfoNaissance.NumeroLieu", "MotifCotisation", "NumeroMutuelle",
                        "NumeroParcoursType", "NumeroPaysMOBPCO", "Adresse.NumeroProvince", "NumeroSituationPrecedente",
                        "NumeroSpecialite1BAC", "NumeroSpecialite2BAC", "NumeroStatutInscription",
                        "NumeroTypeDernierDiplome", "NumeroTypeMOBPCO", "NumeroUniteRattachement"})
    LIndex.push_back(IndexNonUnique<T>({C}));
  DeclarerIndex(std::move(LIndex));

  const std::vector<std::pair<const char*, TXiClientServeur_*>> LReferences = {
      {"NumeroAmenagement", AAmenagements},
      {"NumeroAssurance", AAssurances},
      {"NumeroAvisFinal", AAvisFinals},
      {"NumeroCivilite", ACivilites},
      {"NumeroClassePrepaDer", AClassesPrepaDer},
      {"Proprietaire", ACopies},
      {"NumeroDepartementBAC", ADepartements},
      {"NumeroDiplomeBAC", ADiplomesBAC},
      {"NumeroDureeMOBPCO", ADureesMOBPCO},
      {"NumeroEchangeInternational", AEchanges},
      {"NumeroEnseignementDistance", AEnseignementsDistance},
      {"NumeroEtablExt", AEtablissementsExt},
      {"NumeroPhoto", AFichiers},
      {"NumeroFonctionnaire", AFonctionnaires},
      {"Adresse.Ville", ALieux},
      {"InfoNaissance.NumeroLieu", ALieux},
      {"InfoAnnee.NumeroModaliteAdmission", AModalites},
      {"MotifCotisation", AMotifsCotisation},
      {"NumeroMutuelle", AMutuelles},
      {"NumeroParcoursType", AParcoursTypes},
      {"Adresse.NumeroPays", APays},
      {"NumeroPaysMOBPCO", APays},
      {"Adresse.NumeroProvince", AProvinces},
      {"NumeroSituationPrecedente", ASituationsPrecedentes},
      {"NumeroSpecialite1BAC", ASpecialitesBAC},
      {"NumeroSpecialite2BAC", ASpecialitesBAC},
      {"NumeroStatutInscription", AStatutsInscription},
      {"NumeroTypeDernierDiplome", ATypesDernierDiplome},
      {"NumeroTypeMOBPCO", ATypesMOBPCO},
      {"NumeroUniteRattachement", AUnitesRattachement}};
  std::vector<TypeDeclReference> LDecl;
  // A table the base does not hold gives no reference.
  for (const auto& [C, X] : LReferences)
    if (X) LDecl.push_back(ReferenceParNumero(C, X, true));
  DeclarerReferences(std::move(LDecl));
}

uint32_t TXiEleve_Base::NumeroDeLEleve(const std::string& ANom, const std::string& APrenom, TDateTime ADateNaissance,
                                       const TypeChaineChiffree& ANumeroNational) const {
  T LCle{};
  LCle.Nom = ANom;
  LCle.Prenom = APrenom;
  LCle.InfoNaissance.Date = ADateNaissance;
  LCle.NumeroNational = ANumeroNational;
  return Index(1).NumeroDeCle(LCle, 0);
}

void TXiEleve::InitialiserArticle(T& ARecord) const {
  TXiEleve_Base::InitialiserArticle(ARecord);
  ARecord.NumeroCivilite = 0;
  ARecord.InfoNaissance.NumeroLieu = 0;
  ARecord.NumeroPhoto = 0;
  ARecord.EstPublie = true;
  ARecord.DestinataireEnvoiInfo = true;
  ARecord.EstEligibleSise = true;
  ARecord.AvecReceptionSMS = false;
  ARecord.Proprietaire = Copies() ? Copies()->CopieUtilisateurConnecte() : 0;
  if (Configuration()) ARecord.Telephone.Portable.FIndicatif = ChiffrerChaine(Configuration()->GetIndicatifSMSDefaut());
  ARecord.AutorisationsIndividu = {AI_DiffusionPhotoAutorisee};
  ARecord.BonusFinal = 0;
}

uint32_t TXiEleve::NumeroDeIdentifiant(const TypeChaineChiffree& AIdentifiant) const {
  if (AIdentifiant.IsEmpty()) return 0;
  return NumeroPar(KIndexIdentifiant, 1, &T::Identifiant, AIdentifiant);
}

std::string TXiEleve::IdentifiantEnClair(uint32_t ANumero) const {
  const T* L = ArticleDeNumero(ANumero, mlNil);
  if (!L) return {};
  std::string LClair = DechiffrerChaine(L->Identifiant);
  return LClair.empty() ? std::string(" ") : LClair;
}

bool EstMajeurALaDate(TDateTime ANaissance, TDateTime ADate) {
  int LAnneeN = 0, LMoisN = 0, LJourN = 0, LAnnee = 0, LMois = 0, LJour = 0;
  DecoderDate(ANaissance, LAnneeN, LMoisN, LJourN);
  DecoderDate(ADate, LAnnee, LMois, LJour);
  const int LEcart = LAnnee - LAnneeN;
  if (LEcart != 18) return LEcart > 18;
  return LMois > LMoisN || (LMois == LMoisN && LJour >= LJourN);
}

bool TXiEleve::EstMajeur(uint32_t ANumero) const {
  const T& L = ArticleExistant(ANumero);
  if (!(L.InfoNaissance.Date > 0)) return false;
  return EstMajeurALaDate(L.InfoNaissance.Date, Maintenant());
}

bool TXiEleve::MemeAdresse(const std::vector<uint32_t>& ANumeros) const {
  static constexpr TypeChaineChiffree TypeAdresse::*KTextes[] = {&TypeAdresse::Adresse1, &TypeAdresse::Adresse2,
                                                                 &TypeAdresse::Adresse3, &TypeAdresse::Adresse4,
                                                                 &TypeAdresse::CodePostal};
  const T* LReference = nullptr;
  std::vector<std::string> LTextes;
  for (uint32_t N : ANumeros) {
    const T* L = ArticleDeNumero(N, mlNil);
    if (!L) continue;
    if (!LReference) {
      LReference = L;
      for (auto C : KTextes) LTextes.push_back(DechiffrerChaine(L->Adresse.*C));
      continue;
    }
    const TypeAdresse& A = L->Adresse;
    const TypeAdresse& R = LReference->Adresse;
    if (A.Ville != R.Ville || A.NumeroPays != R.NumeroPays || A.NumeroProvince != R.NumeroProvince) return false;
    for (size_t I = 0; I < std::size(KTextes); ++I)
      if (ComparerSelonLocale(DechiffrerChaine(A.*KTextes[I]), LTextes[I], NORM_IGNORECASE) != 0) return false;
  }
  return true;
}

}  // namespace qv
