// The persistent side of one base: its base file, the stored blocks registered under their
// names, its versions, identifier and 32 state bits, and the events the rest of the server
// subscribes to. It creates, opens, reads, writes, saves under another name and copies the
// base; concrete bases declare their blocks and add their checks through the virtuals.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "comm/invocation/LiensInterlocuteurs.h"
#include "core/base/Enumeration.h"
#include "core/base/ObjetInterfacable.h"
#include "core/base/Version.h"
#include "core/serialisation/ContexteSerialisation.h"
#include "core/serialisation/Resultat.h"
#include "model/basefiles/FichierZurUriz.h"
#include "model/basefiles/PersonnalisationZurUriz.h"
#include "model/records/InfosZurUriz.h"
#include "model/records/SessionDeTravail.h"

namespace qv {

class TBaseXi;
class TZurUriz;

QV_ENUMERATION(TypeEvenementZurUriz, evt_NomBaseChange, evt_ChargementBaseChange, evt_AvantLectureDonnees,
               evt_FinLectureParametresBase, evt_FinLectureDonnees, evt_FinLectureBase,
               evt_FinLectureParametresUtilisateurs, evt_DebutEnregistrerSous, evt_FinEnregistrerSous,
               evt_DebutEnregistrerParametresUtilisateur, evt_DebutEnregistrer, evt_FinEnregistrer,
               evt_AvantEcritureBase, evt_AvantFermetureBase, evt_ApresFermetureBase, evt_DestructionBase,
               evt_GestionProxiesSurOuvertureBase, evt_ReussiteEcritureBase, evt_EchecEcritureBase,
               evt_ChangementIdentifiantBase, evt_InitialisationParametresUtilisateurs)

using TEvenementZurUriz = std::function<void(TZurUriz&, TypeEvenementZurUriz)>;

// Rewrites a base file of an older format so that it can be read again.
struct ICompactageZurUriz : IInterface {
  QV_INTERFACE("{6A1D2E4F-93B7-4C18-A5D0-2F8E7C31B946}");
  virtual bool Compacter(const std::string& ANom, const TypeVersion& AVersionLue) = 0;
};

// What the program that holds the base says of itself, written in the head of the file.
struct TypeApplicationZurUriz {
  TypeVersion VersionProduit;
  TypeProduitVexorSystemes Produit = PVX_NONASSIGNE;
  TypeGenreApplicationVexor Genre = GAV_Indefini;
  TypePaysDistribution Pays = FRANCE;
};

// States of a loaded base, by bit number.
inline constexpr uint8_t KEtatLectureFichiers = 0;
inline constexpr uint8_t KEtatEcriture = 1;
inline constexpr uint8_t KEtatCreationFichiers = 2;
inline constexpr uint8_t KEtatCibleEnregistrerSous = 6;
inline constexpr uint8_t KEtatLectureStream = 7;
inline constexpr uint8_t KEtatStreamNonCopieDirecte = 8;
inline constexpr uint8_t KEtatLectureSecondaire = 9;
inline constexpr uint8_t KEtatEcritureCopie = 10;
inline constexpr uint8_t KEtatEcritureFichierBase = 12;
inline constexpr uint8_t KEtatChargee = 13;
inline constexpr uint8_t KEtatAReecrire = 14;
inline constexpr uint8_t KEtatEnregistrerSous = 15;

// Options of EcrireBase.
inline constexpr uint32_t KEcrireEnFlux = 1;
inline constexpr uint32_t KEcrireCopie = 2;
inline constexpr uint32_t KEcrireSansTerminerSession = 4;
inline constexpr uint32_t KEcrireSansControle = 8;
inline constexpr uint32_t KEcrireNotifierAvant = 16;
inline constexpr uint32_t KEcrireNotifierApres = 32;

class TZurUriz : public TAvecInterfaces<TObjetInterfacable, IInfosZurUriz>, public IBaseFichierZud {
public:
  // ABaseXi may be nil (a base without tables of its own). AFormats: the first one writes.
  TZurUriz(int32_t ANumero, TBaseXi* ABaseXi, uint32_t AOptions, TypeApplicationZurUriz AApplication,
           std::string AExtension, std::vector<TypeFormatFichierBase> AFormats);
  ~TZurUriz() override;

  // IInfosZurUriz
  std::string InformationApplication() override { return FApplication.VersionProduit.EnChaine(); }
  uint8_t OctetEntete() override { return FOctetEntete; }
  TypeVersion VersionBaseLue() override { return FVersionBaseLue; }
  TypeVersion VersionBase() override { return FVersionBase; }
  TypeVersion VersionProduit() override { return FApplication.VersionProduit; }
  TypeEtatsZurUriz Etats() override { return FEtats; }
  uint32_t Options() override { return FOptions; }
  void AjouterEtat(uint8_t AEtat) override;
  void RetirerEtat(uint8_t AEtat) override;
  int32_t NumeroBase() override { return FNumero; }
  bool ArticlesInitiauxEnVerificationSeule() override;
  bool GetIndicateurA() override { return (FIndicateurs & 1) != 0; }
  bool GetIndicateurB() override { return (FIndicateurs & 2) != 0; }
  void SetIndicateurA(bool AValeur) override { SetBit(0, AValeur); }
  void SetIndicateurB(bool AValeur) override { SetBit(1, AValeur); }

  bool EnEtat(uint8_t AEtat) const { return EtatPresent(FEtats, AEtat); }
  bool EstChargee() const { return EnEtat(KEtatChargee); }
  bool EstLectureCopieDirecte() const { return EnEtat(KEtatLectureStream) && !EnEtat(KEtatStreamNonCopieDirecte); }
  uint32_t Indicateurs() const { return FIndicateurs; }
  const TypeVersion& VersionEcrite() const { return FVersionEcrite; }

  // Subscribers are told in the order they subscribed; the first one that raises stops the rest.
  void Abonner(const void* ACle, TEvenementZurUriz AAbonne);
  void Desabonner(const void* ACle);

  // Names and identifier.
  bool SetNomBase(const std::string& ANom, bool AStockerSeulement);
  const std::string& NomBase() const { return FNomBase; }
  std::string GetNomAffiche() const;
  std::string GetIdentifiantBase() const;
  void SetIdentifiantBase(const std::string& AId);
  void NouvelIdentifiantBase();
  IFichierZurUriz& Fichiers() { return *FFichiers; }
  void SetCompacteur(TRef<ICompactageZurUriz> ACompacteur) { FCompacteur = std::move(ACompacteur); }

  // Stored blocks, owned by the base from here on.
  void AjouterZudDonnee(std::unique_ptr<TDonneeFichierBase> ADonnee);
  TDonneeFichierBase* Chercher(const std::string& ANom) const;
  int32_t NombreZudDonnees() const { return static_cast<int32_t>(FDonnees.size()); }
  void ViderZudDonnees();

  // Versions: declares the blocks again when the first three numbers change.
  void PreparerConvertisseurs(const TypeVersion& AVersion, bool ALecture);

  // Reading and creating.
  void LireBaseDepuisFichiers(TRef<IResultat>& AResultat, const std::string& ANom,
                              std::vector<TypeModeOuvertureFichier> AModes = {});
  void CreerBaseVide(TRef<IResultat>& AResultat, const std::function<void(TZurUriz&)>& ARemplissage, bool ASignaler,
                     bool AIndicateurB);
  void CreerFichiers(TRef<IResultat>& AResultat, const std::string& ANom, std::vector<TypeModeOuvertureFichier> AModes = {});
  void Fermer();
  void FermerFichiers() { FFichiers->Fermer(); }

  // Writing and saving.
  void EcrireBase(TRef<IResultat>& AResultat, IFormatter* AFormateur, uint32_t AOptions);
  void EcrireBaseDansStream(TRef<IResultat>& AResultat, TFlux& AFlux, uint32_t AOptions);
  void Enregistrer(TRef<IResultat>& AResultat);
  void EnregistrerSous(TRef<IResultat>& AResultat, const std::string& ANouveauNom,
                       std::vector<TypeModeOuvertureFichier> AModes = {});
  // Never raises: every failure is the result.
  TRef<IResultat> CreerCopie(const std::string& ANouveauNom, bool AEffacerAvant);
  // The whole base file into AFlux; failures are raised to the caller.
  void EcrireVersStream(TFlux& AFlux);

  // Keeps two writes of the base file apart: False when the write was already reserved.
  bool ReserverEcriture();
  // Ends the reservation and makes the appended commands durable; a physical write error
  // closes the base and asks the server to stop.
  bool ViderTamponsFichier();

  // Notification binding, set by the base instanciator.
  TBaseXi* BaseXi() const { return FBaseXi; }
  IInterlocuteurRoutable* Interlocuteur() const { return FInterlocuteur.Get(); }
  void AffecterInterlocuteur(TRef<IInterlocuteurRoutable> AInterlocuteur) { FInterlocuteur = std::move(AInterlocuteur); }
  IInterlocuteurRoutable* NotifieurSecondaire() const { return FNotifieurSecondaire.Get(); }
  void AffecterNotifieurSecondaire(TRef<IInterlocuteurRoutable> ANotifieur) { FNotifieurSecondaire = std::move(ANotifieur); }
  const TRef<IContexteSerialisation>& ContexteSerialisation() const { return FContexteSerialisation; }
  void AffecterContexteSerialisation(TRef<IContexteSerialisation> AContexte) { FContexteSerialisation = std::move(AContexte); }
  bool EstPubliee() const { return FPubliee; }
  void SetPubliee(bool AValeur) { FPubliee = AValeur; }
  TGestionnaireInvocateursMultiples& Invocateurs() { return *FInvocateurs; }
  ISessionDeTravail* SessionDeTravail() const { return FSession.Get(); }
  void AffecterSessionDeTravail(TRef<ISessionDeTravail> ASession) { FSession = std::move(ASession); }
  bool SessionModifiee() const { return FSession && FSession->EstCommencee(); }
  void AffecterPersonnalisation(TRef<IPersonnalisationZurUriz> APersonnalisation) {
    FPersonnalisation = std::move(APersonnalisation);
  }

  // IBaseFichierZud
  TypeEnteteAEcrire EnteteAEcrire() override;
  void AppliquerEntete(const TypeEnteteFichierBase& AEntete) override;
  void FinLectureParametres() override { Signaler(evt_FinLectureParametresBase); }
  TDonneeFichierBase* ChercherZudDonnee(const std::string& ANom) override { return Chercher(ANom); }
  void AvantPremiereCommande() override;
  void LireEtExecuterCommande(IFormatter& AFormateur, int64_t ATaille) override;
  TypeModeOuvertureFichier ModeEnVigueur() override { return FModeEnVigueur; }
  TObjet* ObjetBaseXi() override;

protected:
  // The concrete base registers its blocks for VersionBase.
  virtual void DeclarerZudDonnees() {}
  // Step 5 after reading, 12 before writing; an error result stops a write.
  virtual void ControlerBase(TRef<IResultat>& /*AResultat*/, int32_t /*AEtape*/) {}
  virtual void ApresLecture() {}
  virtual void ApresCreationBaseVide() {}
  virtual void AvantEcriture(bool /*AVersFlux*/) {}
  virtual bool AccepteCommandesSurConversion() { return false; }
  // Empties the tables before a read or a creation.
  virtual void Vider();

  void Signaler(TypeEvenementZurUriz AEvenement);
  // The blocks hold the base as IInfosZurUriz: they go first, then the base.
  void LibererInstance() override;

private:
  void SetBit(int ABit, bool AValeur);
  void ReconstruireZudDonnees();
  TypeFormatFichierBase LireEnteteFichier(const std::string& ANom, TypeVersion& AVersion);
  void OuvrirFichiers(const std::vector<TypeModeOuvertureFichier>& AModes);
  void LireFichiers(TRef<IResultat>& AResultat);
  void LireAvecCompactage(TRef<IResultat>& AResultat, const std::string& ANom,
                          const std::vector<TypeModeOuvertureFichier>& AModes, bool ACompactageFait);
  void EcrireBaseInterne(TRef<IResultat>& AResultat, IFormatter* AFormateur, uint32_t AOptions);
  // Base files of their own over the blocks of this base, named ANom (a copy or a save-as target).
  TRef<IFichierZurUriz> FichiersAnnexes(const std::string& ANom);
  bool MemeFichier(const std::string& ANom) const;

  int32_t FNumero;
  TBaseXi* FBaseXi;
  uint32_t FOptions;
  TypeApplicationZurUriz FApplication;
  std::vector<TypeFormatFichierBase> FFormats;
  TRef<IFichierZurUriz> FFichiers;
  TRef<ICompactageZurUriz> FCompacteur;
  std::vector<std::pair<const void*, TEvenementZurUriz>> FAbonnes;
  std::map<std::string, std::unique_ptr<TDonneeFichierBase>> FDonnees;
  std::vector<TDonneeFichierBase*> FOrdreDonnees;
  uint32_t FEtats = 0;
  uint32_t FIndicateurs = 0;
  std::string FIdentifiant;
  std::string FNomBase;
  TypeVersion FVersionBase;
  TypeVersion FVersionBaseLue;
  TypeVersion FVersionEcrite;
  TypeFormatFichierBase FFormat;
  TypeInfosChiffrementBase FInfosChiffrement;
  uint8_t FOctetEntete = 0;
  TypeModeOuvertureFichier FModeEnVigueur = GOF_Aucun;
  bool FEcritureReservee = false;
  TRef<IInterlocuteurRoutable> FInterlocuteur;
  TRef<IInterlocuteurRoutable> FNotifieurSecondaire;
  TRef<IContexteSerialisation> FContexteSerialisation;
  bool FPubliee = false;
  std::unique_ptr<TGestionnaireInvocateursMultiples, TLibererObjet> FInvocateurs{
      Creer<TGestionnaireInvocateursMultiples>(geiAbandonner)};
  TRef<ISessionDeTravail> FSession;
  TRef<IPersonnalisationZurUriz> FPersonnalisation;
};

}  // namespace qv
