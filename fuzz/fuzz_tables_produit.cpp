// Bytes read as one stored article of a product table of the planning base, added to its
// table (or written over its first article), then every reader and search of the table run
// on every article and on absent numbers. The first byte picks the table, the rest is the
// stored record. Adding, modifying or reading may refuse; it must never crash.
#include <cstddef>
#include <cstdint>
#include <exception>
#include <functional>
#include <string>

#include "base/requetes/Requetes_Calendrier.h"
#include "base/serveur/BaseQVEssai_test.h"
#include "base/tables/TableQV_Decharge.h"
#include "base/tables/TableQV_DemandeReservation.h"
#include "base/tables/TableQV_DemandeReservationHistoriqueCours.h"
#include "base/tables/TableQV_DisponibiliteRessource.h"
#include "base/tables/TableQV_LiensPartie.h"
#include "base/tables/TableQV_Partition.h"
#include "base/tables/TableQV_PartitionHistorique.h"
#include "base/tables/TableQV_Periode.h"
#include "base/tables/TableQV_ProtectionCours.h"
#include "base/tables/TableQV_ProtectionRessource.h"
#include "base/tables/TableQV_QuotitesProfesseur.h"
#include "base/tables/TableQV_RelationMaquetteFamille.h"
#include "base/tables/TableQV_RelationURLProgramme.h"
#include "base/tables/TableQV_RelationURLProgrammeContenu.h"
#include "base/tables/TableQV_RessourceHistorique.h"
#include "base/tables/TableQV_TypologiePeriode.h"
#include "base/tables/TableQV_URL.h"
#include "base/tables/RequetesVisu_Etablissement.h"
#include "base/tables/TableQV_Appreciation.h"
#include "base/tables/TableQV_Devoir.h"
#include "base/tables/TableQV_DevoirDeRattrapage.h"
#include "base/tables/TableQV_Etablissement.h"
#include "base/tables/TableQV_InfoAfficheePanneauLumineux.h"
#include "base/tables/TableQV_InfoComplementairePanneauxLumineux.h"
#include "base/tables/TableQV_NoteDEleve.h"
#include "base/tables/TableQV_PanneauLumineux.h"
#include "base/tables/TableQV_RelationPanneauLumineuxMatiere.h"
#include "base/tables/TableQV_RelationPanneauLumineuxRessource.h"
#include "base/tables/TableQV_RelationPanneauLumineuxTypologie.h"
#include "base/tables/TableQV_RelationPeriodeNotationServiceNotation.h"
#include "base/tables/TableQV_RelationProfesseurDiplome.h"
#include "base/tables/TableQV_RelationProgrammeServiceEnseignement.h"
#include "base/tables/TableQV_RelationRessourceMatiere.h"
#include "base/tables/TableQV_RelationRessourcePartition.h"
#include "base/tables/TableQV_ServiceEnseignement.h"
#include "base/tables/TableQV_ServiceNotation.h"
#include "base/tables/TableQV_ValidationECTS.h"

namespace {

using namespace qv;
using TLecteurs = std::function<void(TBaseXiQV& B, uint32_t N)>;

// Every reader of a table, for one article number.
struct TypeTableFuzz {
  const char* NomStocke;
  TLecteurs Lecteurs;
};

template <class X>
X& T(TBaseXiQV& B) {
  return *B.Table<X>();
}

const TypeAdministre KAdministre = AdministreDe(TypeGenreAdministre::User, 1);

const TypeTableFuzz KTables[] = {
    {"URL", [](TBaseXiQV& B, uint32_t N) { T<TXiURL>(B).URLDeNom(T<TXiURL>(B).NomDeURL(N)); }},
    {"RELATIONURLPROGRAMME", [](TBaseXiQV& B, uint32_t N) { T<TXiRelationURLProgramme>(B).URLsDuProgramme(N); }},
    {"RELATIONURLPROGRAMMECONTENU", [](TBaseXiQV& B, uint32_t N) { T<TXiRelationURLProgrammeContenu>(B).URLsDuContenu(N); }},
    {"TYPOLOGIEPERIODE",
     [](TBaseXiQV& B, uint32_t N) { T<TXiTypologiePeriode>(B).TypologieDeGenre(static_cast<TypeGenreTypologiePeriode>(N)); }},
    {"PERIODE",
     [](TBaseXiQV& B, uint32_t N) {
       TXiPeriode& P = T<TXiPeriode>(B);
       const uint32_t C = P.CalendrierDePeriode(N);
       P.LibellePeriode(N, true);
       for (int S = 0; S <= 63; ++S) P.JoursDeLaSemaine(N, S);
       P.PeriodeDOrdre(C, P.OrdreDePeriode(N));
       TRequetesCalendrier& R = *B.Requete<TRequetesCalendrier>();
       R.NombrePeriodes(C, false);
       R.PeriodesDuCalendrier(C);
       R.MemesPeriodes(C, 1);
       R.MemesPeriodes(1, C);
     }},
    {"PROTECTIONCOURS",
     [](TBaseXiQV& B, uint32_t N) {
       TXiProtectionCours& P = T<TXiProtectionCours>(B);
       P.AdministresDuCours(N);
       P.UtilisateursDuCours(N);
       P.GroupesDuCours(N);
       P.ProtectionsDeLAdministre(N, TypeGenreAdministre::Grp);
       P.ChercherProtection(N, KAdministre);
     }},
    {"PROTECTIONRESSOURCE",
     [](TBaseXiQV& B, uint32_t N) {
       T<TXiProtectionRessource>(B).AdministresDeLaRessource(N);
       T<TXiProtectionRessource>(B).ProtectionsDeLAdministre(N, TypeGenreAdministre::User);
     }},
    {"QUOTITESPROFESSEUR",
     [](TBaseXiQV& B, uint32_t N) {
       TypeQuotitesProfesseur L;
       T<TXiQuotitesProfesseur>(B).QuotitesParDefaut(N, L);
       T<TXiQuotitesProfesseur>(B).QuotitesDuProfesseur(N);
     }},
    {"DISPONIBILITERESSOURCE",
     [](TBaseXiQV& B, uint32_t N) {
       TXiDisponibiliteRessource& D = T<TXiDisponibiliteRessource>(B);
       D.DisponibilitesSurDomaine(N, TypeDomaine(~uint64_t{0}));
       D.DisponibilitesDesGenres(N, 0xFF);
     }},
    {"DECHARGE",
     [](TBaseXiQV& B, uint32_t N) {
       T<TXiDecharge>(B).ValeurDecharge(N);
       T<TXiDecharge>(B).TotalDechargesDuProfesseur(N);
     }},
    {"DEMRESERVATION",
     [](TBaseXiQV& B, uint32_t N) {
       T<TXiDemandeReservation>(B).DemandesDuDemandeur(static_cast<TypeGenreModifiant>(N % 7), N);
       T<TXiDemandeReservation>(B).DemandesDuCours(N);
     }},
    {"DEMRESHISTORIQUECOURS",
     [](TBaseXiQV& B, uint32_t N) { T<TXiDemandeReservationHistoriqueCours>(B).HistoriquesDeLaDemande(N); }},
    {"RESSOURCEHISTORIQUE",
     [](TBaseXiQV& B, uint32_t N) {
       TXiRessourceHistorique& R = T<TXiRessourceHistorique>(B);
       R.GenreRessourceHistorique(N);
       R.RessourcesHistoriquesDeGenres(TypeGenresRessource::Tout());
       R.FiltrerParGenres({N, N, 0}, TypeGenresRessource::Tout());
     }},
    {"RELATIONMAQUETTEFAMILLE",
     [](TBaseXiQV& B, uint32_t N) {
       T<TXiRelationMaquetteFamille>(B).FamillesDeLaMaquette(N, static_cast<TypeGenreMaquette>(N % 8));
     }},
    {"PARTITION",
     [](TBaseXiQV& B, uint32_t N) {
       TXiPartition& P = T<TXiPartition>(B);
       P.LibellePartition(N);
       P.EstPartitionOptions(N);
       P.ListeParClasse(P.ClasseDeLaPartition(N));
     }},
    {"PARTITIONHISTORIQUE",
     [](TBaseXiQV& B, uint32_t N) {
       TXiPartitionHistorique& P = T<TXiPartitionHistorique>(B);
       P.PartitionsDeLaPromotionDansLAnnee(P.AnneeDeLaPartition(N), N, static_cast<TypeGenreTableHistorique>(N % 8));
     }},
    {"LIENSPARTIE",
     [](TBaseXiQV& B, uint32_t N) {
       T<TXiLiensPartie>(B).LiensDeLaRessource(N);
       T<TXiLiensPartie>(B).RessourcesLiees(N);
       T<TXiLiensPartie>(B).SontLiees(N, 1);
     }},
    {"ETABLISSEMENT",
     [](TBaseXiQV& B, uint32_t N) {
       TXiEtablissement& X = T<TXiEtablissement>(B);
       X.EtablissementDeRNE(X.RNEDeEtablissement(N));
       X.EtablissementsDeLogo(X.LogoDeEtablissement(N));
       X.NomEtablissementBase();
       TRequetesVisuEtablissement& R = *B.Requete<TRequetesVisuEtablissement>();
       R.VilleEtablissement(N);
       R.CodePostalEtablissement(N);
       R.SIRETEtablissement(N);
       R.LibelleGenreDeEtablissement(N);
       // Refused lines and missing establishments raise; the others must not.
       for (int32_t L = 0; L <= 5; ++L) try {
           R.AdresseEtablissement(N, L);
         } catch (const EArgumentInvalide&) {
         }
     }},
    {"PANNEAULUMINEUX",
     [](TBaseXiQV& B, uint32_t N) {
       T<TXiPanneauLumineux>(B).PanneauxDuProprietaire(N);
       T<TXiPanneauLumineux>(B).PanneauxDuLogo(N);
     }},
    {"INFOAFFICHEEPANNEAULUMINEUX",
     [](TBaseXiQV& B, uint32_t N) {
       T<TXiInfoAfficheePanneauLumineux>(B).InfoAfficheeDe(N, static_cast<TypeGenreAffichePanneau>(N % 32));
       T<TXiInfoAfficheePanneauLumineux>(B).InfosDuNiveau1(N, static_cast<int32_t>(N));
     }},
    {"INFOCOMPLEMENTAIREPANNEAUXLUMINEUX",
     [](TBaseXiQV& B, uint32_t N) {
       T<TXiInfoComplementairePanneauxLumineux>(B).InfosDuPanneau(N);
       T<TXiInfoComplementairePanneauxLumineux>(B).InfoDeLOrdre(N, 1);
     }},
    {"RELATIONPANNEAULUMINEUXMATIERE",
     [](TBaseXiQV& B, uint32_t N) { T<TXiRelationPanneauLumineuxMatiere>(B).PanneauxDeLaMatiere(N); }},
    {"RELATIONPANNEAULUMINEUXTYPOLOGIE",
     [](TBaseXiQV& B, uint32_t N) { T<TXiRelationPanneauLumineuxTypologie>(B).PanneauxDeLaTypologie(N); }},
    {"RELATIONPANNEAULUMINEUXRESSOURCE",
     [](TBaseXiQV& B, uint32_t N) {
       T<TXiRelationPanneauLumineuxRessource>(B).PanneauxDeLaRessource(N);
       T<TXiRelationPanneauLumineuxRessource>(B).RelationsDuPanneau(N);
     }},
    {"RELATIONPROFESSEURDIPLOME",
     [](TBaseXiQV& B, uint32_t N) {
       T<TXiRelationProfesseurDiplome>(B).DiplomesDuProfesseurDeGenre(N, static_cast<TypeGenreRessource>(N % 8));
       T<TXiRelationProfesseurDiplome>(B).ProfesseursDuDiplome(N);
     }},
    {"RELATIONRESSOURCEMATIERE",
     [](TBaseXiQV& B, uint32_t N) {
       TXiRelationRessourceMatiere& X = T<TXiRelationRessourceMatiere>(B);
       X.MatieresDeLaRessource(N);
       X.EstMatierePersoDeLaRessource(N, N);
       X.RelationsDeLaMatierePerso(N);
     }},
    {"RELATIONRESSOURCEPARTITION",
     [](TBaseXiQV& B, uint32_t N) {
       TXiRelationRessourcePartition& X = T<TXiRelationRessourcePartition>(B);
       X.ClasseDeLaRessource(N);
       X.RessourceDeLaPartition(X.PartitionDeLaRessource(N), "", "", Groupe);
     }},
    {"SERVICEENSEIGNEMENT",
     [](TBaseXiQV& B, uint32_t N) {
       TXiServiceEnseignement& X = T<TXiServiceEnseignement>(B);
       X.ServicesDeMatiere(X.MatiereDuService(N));
       X.TerminerSynchronisation();
       X.AjouterCoursASynchroniser(std::vector<uint32_t>{N});
       X.ListeCoursASynchroniser();
     }},
    {"RELATIONPROGRAMMESERVICEENSEIGNEMENT",
     [](TBaseXiQV& B, uint32_t N) {
       T<TXiRelationProgrammeServiceEnseignement>(B).ServicesDuProgramme(N);
       T<TXiRelationProgrammeServiceEnseignement>(B).ProgrammesDuService(N);
     }},
    {"SERVICENOTATION",
     [](TBaseXiQV& B, uint32_t N) {
       TXiServiceNotation& X = T<TXiServiceNotation>(B);
       X.LibelleMatiereDuServiceNotation(N);
       X.BaremeService(N);
       X.ServicesNotationDeMatiere(X.MatiereDuServiceNotation(N));
     }},
    {"DEVOIR",
     [](TBaseXiQV& B, uint32_t N) {
       TXiDevoir& X = T<TXiDevoir>(B);
       X.EstPublie(N);
       X.ListeParServiceEtGenreNotation(X.ServiceNotationDuDevoir(N), N);
       X.TrierParDate(X.ListeParServiceNotation(X.ServiceNotationDuDevoir(N)));
     }},
    {"DEVOIRDERATTRAPAGE",
     [](TBaseXiQV& B, uint32_t N) {
       T<TXiDevoirDeRattrapage>(B).BaremeDuRattrapage(N);
       T<TXiDevoirDeRattrapage>(B).ChercherParDevoirInitial(N);
     }},
    {"RELATIONPERIODENOTATIONSERVICENOTATION",
     [](TBaseXiQV& B, uint32_t N) {
       TXiRelationPeriodeNotationServiceNotation& X = T<TXiRelationPeriodeNotationServiceNotation>(B);
       X.PeriodesDuService(N);
       X.PeriodesActivesDuService(N, TypeGenresCalendrierNotation::Tout());
       X.PeriodesActivesSansCalendrierDuService(N);
       X.PeriodesImporteesDuService(N);
       X.EstServiceMultiAnnee(N);
       X.ServicesParGenrePeriode(TypeGenresCalendrierNotation::Tout());
       X.ServicesActifsDeLaPeriode(N);
     }},
    {"APPRECIATION",
     [](TBaseXiQV& B, uint32_t N) {
       T<TXiAppreciation>(B).AppreciationsDesServicesSurPeriode(std::vector<uint32_t>{N, 1}, N);
       T<TXiAppreciation>(B).AppreciationsDeLEleve(N);
     }},
    {"NOTEDELEVE",
     [](TBaseXiQV& B, uint32_t N) {
       T<TXiNoteDEleve>(B).ElevesNotesDuDevoir(N);
       T<TXiNoteDEleve>(B).ValeurNote(N, N, static_cast<TypeGenreTableHistorique>(N % 8));
     }},
    {"VALIDATIONECTS",
     [](TBaseXiQV& B, uint32_t N) {
       TXiValidationECTS& X = T<TXiValidationECTS>(B);
       X.ValidationDOrigine(static_cast<TypeOrigineCreationValidationECTS>(N % 8));
       X.PeutSupprimerArticle(N);
       X.AvecDateDe(N);
     }},
};

void Lire(const uint8_t* AOctets, size_t ATaille) {
  if (ATaille < 2) return;
  const TypeTableFuzz& LTable = KTables[AOctets[0] % std::size(KTables)];
  const bool LModifier = AOctets[1] & 1;
  const std::string LReste(reinterpret_cast<const char*>(AOctets + 2), ATaille - 2);
  essai_serveur::TBaseQVEssai B;
  B.B().PreparerConvertisseurs(TypeVersion::Create({2024, 1, 0, 0}), true);
  TFluxMemoire LFlux(LReste);
  essai_serveur::TPtr<TBinaryFormatter> F(Creer<TBinaryFormatter>(TEncodage::UTF8(), &LFlux, false));
  for (TZudXi* Z : B.B().ZudTables()) {
    if (!Z || Z->Nom() != LTable.NomStocke) continue;
    auto& X = static_cast<TXiClientServeur_&>(Z->Table()->Xi());
    try {
      TConteneurParametre& LStocke = Z->Conteneur();
      Z->Serialisateur().RazValeur(LStocke.AdresseValeur(), true);
      Z->LireArticleStocke(*F, TypeClasseFormatSerialisation{}, LStocke);
      TBufferTmpXi LArticle(X);
      Z->ConvertirDepuisStocke(LStocke.AdresseValeur(), LArticle.Get(), 0);
      // References are checked on the way in: the record may well be refused.
      if (LModifier && X.NombreArticles() > 0)
        X.Modifier(X.Numeros().front(), LArticle.Get());
      else
        X.Ajouter(LArticle.Get());
    } catch (const std::exception&) {
    }
    std::vector<uint32_t> LNumeros = X.Numeros();
    LNumeros.insert(LNumeros.end(), {0u, 999u, 0xFFFFFFFFu});
    for (uint32_t N : LNumeros) {
      try {
        LTable.Lecteurs(B.T(), N);
      } catch (const std::exception&) {
      }
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* AOctets, size_t ATaille) {
  Lire(AOctets, ATaille);
  return 0;
}
