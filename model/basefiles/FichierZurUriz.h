// The files of one loaded base: the base file's name, opening, creation, locking and
// closing, the whole base read from it and written into it, committed commands appended
// at its end, and the ordered list of the blocks of data that make up its data sections.
// A full write builds the whole image in memory and puts it in place of the file in one
// step (temporary file beside it, made durable, renamed): a crash leaves the old base or
// the new one, never a mixture.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/base/ObjetInterfacable.h"
#include "core/base/Progression.h"
#include "core/serialisation/ContexteSerialisation.h"
#include "core/serialisation/Resultat.h"
#include "model/basefiles/DonneeFichierBase.h"
#include "model/basefiles/FichierReseau.h"
#include "model/basefiles/FormatFichierBase.h"
#include "model/records/ZudDonnee.h"

namespace qv {

// What the base files need of their loaded base.
struct IBaseFichierZud {
  virtual ~IBaseFichierZud() = default;
  virtual TypeEnteteAEcrire EnteteAEcrire() = 0;
  // The head just read (identifier, indicator word, writer, cipher, version), before the
  // parameters are read.
  virtual void AppliquerEntete(const TypeEnteteFichierBase& AEntete) = 0;
  virtual void FinLectureParametres() = 0;
  virtual TDonneeFichierBase* ChercherZudDonnee(const std::string& ANom) = 0;
  // Before the first stored command is played: may refuse commands over a conversion.
  virtual void AvantPremiereCommande() = 0;
  virtual void LireEtExecuterCommande(IFormatter& AFormateur, int64_t ATaille) = 0;
  // The mode the base file was opened in, used again to reopen it.
  virtual TypeModeOuvertureFichier ModeEnVigueur() = 0;
  // The base of tables the loaded base works on (nil when there is none yet).
  virtual TObjet* ObjetBaseXi() = 0;
};

// A base that reads only the files of some products (the users base).
struct IProduitsAcceptesZurUriz : IInterface {
  QV_INTERFACE("{8B2F6C14-3D9A-4E57-B0C6-71E4A9D25F38}");
  virtual bool ProduitAccepte(uint8_t AProduit) = 0;
};

// EExceptionLectureStream "Fichier profils avec mauvais nom de produit" when ABase refuses
// the product of a head it reads.
void ControlerProduitLu(IBaseFichierZud& ABase, TypeProduitVexorSystemes AProduit);

// Told of every full write and every append (the base's customisation may supply one).
struct IVerificateurFlux : IInterface {
  QV_INTERFACE("{5C0E4C3B-8E73-4C0B-9C8F-2E61B0A4D917}");
  virtual void VerifierEcriture(TFlux& AFlux) = 0;
  virtual void VerifierAjout(const TypeOctets& AAjout, TFlux& AFlux) = 0;
};

struct IFichierZurUriz : IInterface {
  QV_INTERFACE("{3F7A9D21-6B4E-4C85-A1E2-97D0C5B8F346}");
  virtual void SetExtension(const std::string& AExtension) = 0;
  virtual std::string GetExtension() = 0;
  virtual std::string GetNomFichier() = 0;
  virtual void SetNomFichier(const std::string& ANom, bool AAvecExtension) = 0;
  virtual bool EstValide() = 0;
  virtual bool Existe() = 0;
  virtual bool Supprimer() = 0;
  virtual TFichierReseau* GetFichierReseau() = 0;
  // Takes AFichier; the object held before is left to the caller (not freed).
  virtual void SetFichierReseau(TFichierReseau* AFichier) = 0;
  virtual IBaseFichierZud* GetZurUriz() = 0;
  virtual TRef<IResultat> ReinitialiserFichier(const std::string& ANom) = 0;
  virtual TRef<IResultat> CopierVers(const std::string& ADestination, bool ADepuisDisque) = 0;
  virtual void CopierDansFormateur(IFormatter& AFormateur, bool AEnFlux) = 0;
  virtual TRef<IResultat> Creer(TypeModeOuvertureFichier AMode) = 0;
  virtual TRef<IResultat> Ouvrir(TypeModeOuvertureFichier AMode, bool AAttendre) = 0;
  virtual void Fermer() = 0;
  virtual void ViderTampons() = 0;
  virtual int32_t Taille() = 0;
  virtual int32_t InfoFormatEcriture() = 0;
  virtual void VerifierOuRouvrir(bool ARouvrir) = 0;
  virtual int32_t AjouterZudDonnee(TDonneeFichierBase* ADonnee) = 0;
  virtual bool CommandesEcrites() = 0;
  // The command sections meant for the file, each complete, appended as one block. The
  // block lands with its first size negative and is confirmed once it is durable, so a
  // crash leaves the commit whole or absent (a reader cuts an unconfirmed one off).
  virtual void EcrireCommandes(const std::vector<TypeOctets>& ASections) = 0;
  // AListeClasses (may be nil) receives the class name of every block read.
  virtual void Lire(TRef<IResultat>& AResultat, std::vector<std::string>* AListeClasses) = 0;
  // ACible nil: the base's own file; else the target formatter, as one flow with AEnFlux.
  // AProgression (may be nil) advances by one per block written.
  virtual void Ecrire(TRef<IResultat>& AResultat, IFormatter* ACible, bool AEnFlux, bool ANotifierAvant,
                      bool ANotifierApres, bool ARetenter, IProgression* AProgression = nullptr) = 0;
  virtual void LireParametres(TRef<IResultat>& AResultat, IFormatter& AFormateur) = 0;
  virtual void EcrireParametres(TRef<IResultat>& AResultat, IFormatter& AFormateur) = 0;
  virtual void PermuterZudDonnees(const std::string& ANom1, const std::string& ANom2) = 0;
  virtual TRef<IVerificateurFlux> GetVerificateurFlux() = 0;
  virtual void SetVerificateurFlux(TRef<IVerificateurFlux> AVerificateur) = 0;
};

class TFichierZurUriz : public TAvecInterfaces<TObjetInterfacable, IZudEnvoiPartiel, IFichierZurUriz>,
                        private IContenuFichierBase {
public:
  // AFormats: the formats the base is read with (chosen by signature); the first one writes.
  TFichierZurUriz(IBaseFichierZud* AZurUriz, std::string AExtension, std::vector<TypeFormatFichierBase> AFormats);
  ~TFichierZurUriz() override;

  void SetExtension(const std::string& AExtension) override;
  std::string GetExtension() override { return FExtension; }
  std::string GetNomFichier() override { return FNomComplet; }
  void SetNomFichier(const std::string& ANom, bool AAvecExtension) override;
  bool EstValide() override;
  bool Existe() override;
  bool Supprimer() override;
  TFichierReseau* GetFichierReseau() override { return FFichier; }
  void SetFichierReseau(TFichierReseau* AFichier) override { FFichier = AFichier; }
  IBaseFichierZud* GetZurUriz() override { return FZurUriz; }
  TRef<IResultat> ReinitialiserFichier(const std::string& ANom) override;
  TRef<IResultat> CopierVers(const std::string& ADestination, bool ADepuisDisque) override;
  void CopierDansFormateur(IFormatter& AFormateur, bool AEnFlux) override;
  TRef<IResultat> Creer(TypeModeOuvertureFichier AMode) override;
  TRef<IResultat> Ouvrir(TypeModeOuvertureFichier AMode, bool AAttendre) override;
  void Fermer() override;
  void ViderTampons() override;
  int32_t Taille() override;
  int32_t InfoFormatEcriture() override { return 0; }
  void VerifierOuRouvrir(bool ARouvrir) override;
  int32_t AjouterZudDonnee(TDonneeFichierBase* ADonnee) override;
  bool CommandesEcrites() override { return FCommandesEcrites; }
  void EcrireCommandes(const std::vector<TypeOctets>& ASections) override;
  void Lire(TRef<IResultat>& AResultat, std::vector<std::string>* AListeClasses) override;
  void Ecrire(TRef<IResultat>& AResultat, IFormatter* ACible, bool AEnFlux, bool ANotifierAvant, bool ANotifierApres,
              bool ARetenter, IProgression* AProgression = nullptr) override;
  // The parameters section: nothing here; the files of the product and users bases say more.
  void LireParametres(TRef<IResultat>&, IFormatter&) override {}
  void EcrireParametres(TRef<IResultat>&, IFormatter&) override {}
  void PermuterZudDonnees(const std::string& ANom1, const std::string& ANom2) override;
  TRef<IVerificateurFlux> GetVerificateurFlux() override { return FVerificateurFlux; }
  void SetVerificateurFlux(TRef<IVerificateurFlux> AVerificateur) override { FVerificateurFlux = std::move(AVerificateur); }

  // IZudEnvoiPartiel: every listed block that knows partial sending is switched at once.
  void ActiverEnvoiPartiel() override { BasculerEnvoiPartiel(true); }
  void DesactiverEnvoiPartiel() override { BasculerEnvoiPartiel(false); }
  bool GetEnvoiPartiel() override { return FEnvoiPartiel; }
  void SetEnvoiPartiel(bool AValeur) override { ChangerEnvoiPartiel(*this, FEnvoiPartiel, AValeur); }

  void SetContexte(TRef<IContexteSerialisation> AContexte) { FContexte = std::move(AContexte); }
  const std::vector<TDonneeFichierBase*>& ZudDonnees() const { return FZudDonnees; }

private:
  // IContenuFichierBase, for the format's reader and writer.
  void EcrireParametres(IFormatter& AFormateur) override;
  void LireParametres(IFormatter& AFormateur, int64_t ATaille) override;
  TDonneeFichierBase* ChercherDonnee(const std::string& ANom) override;
  void LireCommande(IFormatter& AFormateur, int64_t ATaille) override;

  void EcrireUneFois(TRef<IResultat>& AResultat, IFormatter* ACible, bool AEnFlux, bool ANotifierAvant,
                     bool ANotifierApres, IProgression* AProgression);
  void EcrireImage(TRef<IResultat>& AResultat, TFichierReseau& AMemoire, IProgression* AProgression);
  void RemplacerFichierPar(const TFluxMemoire& AImage, TFichierReseau*& AFichier);
  void LireTout(TRef<IResultat>& AResultat, std::vector<std::string>* AListeClasses);
  void IgnorerFinDechiree(TRef<IResultat>& AResultat, int64_t AFinCommandes);
  void RetirerZudDonnee(TDonneeFichierBase* ADonnee);
  void LibererFichier();
  void BasculerEnvoiPartiel(bool AValeur);

  IBaseFichierZud* FZurUriz;
  std::string FExtension;
  std::string FNomComplet;
  std::vector<TypeFormatFichierBase> FFormats;
  std::vector<TDonneeFichierBase*> FZudDonnees;  // not owned
  TRef<IContexteSerialisation> FContexte;
  TFichierReseau* FFichier = nullptr;
  TRef<IVerificateurFlux> FVerificateurFlux;
  bool FCommandesEcrites = false;
  bool FEnvoiPartiel = false;
  // The result the parameters writer and reader hand back within a full write or read.
  TRef<IResultat> FResultatParametres;
  bool FPremiereCommande = true;
  // Within a read: the old-name translation of the file's format and the version read.
  TraducteurNomDonnee FTraduireNom = nullptr;
  TypeVersion FVersionLue;
};

}  // namespace qv
