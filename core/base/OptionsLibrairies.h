// The library options: diagnostic and tuning switches of the shared libraries, one record
// whose fields and groups carry a description, and the process-wide copy in force, filled
// with the built-in defaults before any code reads it.
#pragma once

#include <boost/describe/class.hpp>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/base/Enumeration.h"

namespace qv {

QV_ENUMERATION(TypeOptionDecalage, cDecalageAucun, cDecalageAleatoire, cDecalageFixe)
QV_ENUMERATION(TypeOptionAssert, cAssertStd, cAssertAsmInt3, cAssertDialogue)

// The description attached to an option field, and the name of an option set.
struct DeclOption {
  std::string FDescription;
};
struct DeclNomOptions : DeclOption {};

struct TypeOptionsLibrairiesTrace {
  bool actif = false;
  uint32_t tracerblocs = 0;
};
BOOST_DESCRIBE_STRUCT(TypeOptionsLibrairiesTrace, (), (actif, tracerblocs))

struct TypeOptionsLibrairiesXi {
  bool debugxi = false;
  TypeOptionDecalage decalagenumeros = cDecalageAucun;
  bool verifximodifie = false;
  bool verifindexes = false;
  bool IgnoreCheckCurrent = true;
  bool autoriseZeroDansMasqueRecherche = true;
  int32_t SeuilSuppressionMultiple = 20;
};
BOOST_DESCRIBE_STRUCT(TypeOptionsLibrairiesXi, (),
                      (debugxi, decalagenumeros, verifximodifie, verifindexes, IgnoreCheckCurrent,
                       autoriseZeroDansMasqueRecherche, SeuilSuppressionMultiple))

struct TypeOptionsLibrairiesAssertions {
  TypeOptionAssert OptionAssertThreadPrincipal = cAssertStd;
  TypeOptionAssert OptionAssertAutreThread = cAssertStd;
};
BOOST_DESCRIBE_STRUCT(TypeOptionsLibrairiesAssertions, (), (OptionAssertThreadPrincipal, OptionAssertAutreThread))

struct TypeOptionsLibrairiesZururiz {
  bool affichageTrace = false;
  bool verificationpostlecture = false;
  bool boitechecktransactionclient = false;
  bool NouvelleBaseCommeExemple = false;
  bool VerifierDechiffrementALaLecture = false;
};
BOOST_DESCRIBE_STRUCT(TypeOptionsLibrairiesZururiz, (),
                      (affichageTrace, verificationpostlecture, boitechecktransactionclient, NouvelleBaseCommeExemple,
                       VerifierDechiffrementALaLecture))

struct TypeOptionsLibrairiesDatabase {
  bool coutVerificateurs = false;
};
BOOST_DESCRIBE_STRUCT(TypeOptionsLibrairiesDatabase, (), (coutVerificateurs))

struct TypeOptionsLibrairiesResultatBase {
  bool tracer = false;
  bool tracerpileappel = false;
  int32_t profondeurpileappels = -1;
};
BOOST_DESCRIBE_STRUCT(TypeOptionsLibrairiesResultatBase, (), (tracer, tracerpileappel, profondeurpileappels))

struct TypeOptionsLibrairiesServeurHttp {
  bool ActiverKeepAlive = true;
};
BOOST_DESCRIBE_STRUCT(TypeOptionsLibrairiesServeurHttp, (), (ActiverKeepAlive))

struct TypeOptionsLibrairiesReseau {
  uint32_t TaillePaquetsFlux = 64;
  uint32_t TraceChargementBase = 0;
  uint32_t TraceFormatEchangeServeur = 0;
  uint32_t TraceFormatEchangeClient = 0;
  // A longer message announced by a stream header closes its channel.
  int64_t TailleMaxMessageFlux = 524'288'000;
};
BOOST_DESCRIBE_STRUCT(TypeOptionsLibrairiesReseau, (),
                      (TaillePaquetsFlux, TraceChargementBase, TraceFormatEchangeServeur, TraceFormatEchangeClient,
                       TailleMaxMessageFlux))

struct TypeOptionsLibrairiesInterlocuteur {
  int32_t DelaiAttenteMax = 30000;
};
BOOST_DESCRIBE_STRUCT(TypeOptionsLibrairiesInterlocuteur, (), (DelaiAttenteMax))

struct TypeOptionsLibrairiesGestionTransfertFlux {
  bool CalculEmpreinteFluxComplet = false;
  bool OptimisationCacheActivee = true;
  bool TraceCalculFluxMinimal = false;
  // The largest packet of a flow transfer a client may ask for or send in one call (bytes).
  int64_t TaillePaquetMax = 16 * 1024 * 1024;
};
BOOST_DESCRIBE_STRUCT(TypeOptionsLibrairiesGestionTransfertFlux, (),
                      (CalculEmpreinteFluxComplet, OptimisationCacheActivee, TraceCalculFluxMinimal, TaillePaquetMax))

struct TypeOptionsLibrairiesGuiVexor {
  uint32_t DelaiEditabiliteDoubleClicMultilignes = 160;
};
BOOST_DESCRIBE_STRUCT(TypeOptionsLibrairiesGuiVexor, (), (DelaiEditabiliteDoubleClicMultilignes))

struct TypeOptionsLibrairiesServiceWeb {
  bool ValiderRequetes = false;
  bool ValiderReponses = false;
};
BOOST_DESCRIBE_STRUCT(TypeOptionsLibrairiesServiceWeb, (), (ValiderRequetes, ValiderReponses))

struct TypeOptionsLibrairiesGestionThemesVCL {
  bool themeactif = true;
  bool chargementdepuisfichier = false;
  // Read only when chargementdepuisfichier is set.
  std::string fichier = "Affichage/ImplGestionSkin_Theme.vsf";
  bool ModeSombre = false;
};
BOOST_DESCRIBE_STRUCT(TypeOptionsLibrairiesGestionThemesVCL, (), (themeactif, chargementdepuisfichier, fichier, ModeSombre))

struct TypeOptionsLibrairiesSuggestionSaisieFormatRNVP {
  bool Afficher = true;
};
BOOST_DESCRIBE_STRUCT(TypeOptionsLibrairiesSuggestionSaisieFormatRNVP, (), (Afficher))

struct TypeOptionsLibrairies {
  bool debug = false;
  TypeOptionsLibrairiesTrace trace;
  TypeOptionsLibrairiesXi xi;
  TypeOptionsLibrairiesAssertions assertions;
  TypeOptionsLibrairiesZururiz zururiz;
  TypeOptionsLibrairiesDatabase database;
  TypeOptionsLibrairiesResultatBase resultatbase;
  TypeOptionsLibrairiesServeurHttp serveurhttp;
  TypeOptionsLibrairiesReseau reseau;
  TypeOptionsLibrairiesInterlocuteur Interlocuteur;
  TypeOptionsLibrairiesGestionTransfertFlux GestionTransfertFlux;
  TypeOptionsLibrairiesGuiVexor GuiVexor;
  TypeOptionsLibrairiesServiceWeb ServiceWeb;
  bool ComparaisonsParIcu = true;
  bool AffichagesToujoursVisibles = false;
  bool EspionStructureVexor = false;
  int32_t TempsRalentissementArretServiceWindows = 0;
  int32_t DureeValiditeTokenSAV = 10080;
  bool BoutonTableAffListesSelec = false;
  TypeOptionsLibrairiesGestionThemesVCL GestionThemesVCL;
  TypeOptionsLibrairiesSuggestionSaisieFormatRNVP SuggestionSaisieFormatRNVP;
  bool AutoriserParseurListeAutomatique = true;
  bool ForcerParseurListeAutomatique = false;
};
BOOST_DESCRIBE_STRUCT(TypeOptionsLibrairies, (),
                      (debug, trace, xi, assertions, zururiz, database, resultatbase, serveurhttp, reseau, Interlocuteur,
                       GestionTransfertFlux, GuiVexor, ServiceWeb, ComparaisonsParIcu, AffichagesToujoursVisibles,
                       EspionStructureVexor, TempsRalentissementArretServiceWindows, DureeValiditeTokenSAV,
                       BoutonTableAffListesSelec, GestionThemesVCL, SuggestionSaisieFormatRNVP,
                       AutoriserParseurListeAutomatique, ForcerParseurListeAutomatique))

// The option set's name (its DeclNomOptions).
const DeclNomOptions& NomOptionsLibrairies();
// The DeclOption of a field by its dotted path ("xi.decalagenumeros"); nil when none.
const DeclOption* DescriptionOptionLibrairie(std::string_view AChemin);

// The built-in defaults, and the options in force (a copy of the defaults at start; read
// from any thread without a lock, written on the main thread).
const TypeOptionsLibrairies& OptionsLibrairiesParDefaut();
extern TypeOptionsLibrairies GOptionsLibrairies;

}  // namespace qv
