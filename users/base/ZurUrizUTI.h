// The store of the users base and the instanciers that build the pair (users base, store):
// the stored tables registered in their order, the product and version stamped on every
// users-base file and the products whose files it accepts, the policy kept in "PARAMBASE"
// and in the parameters section, and the count checks streamed after the base.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "comm/invocation/GestionnaireInterlocuteurs.h"
#include "core/base/InformationApplication.h"
#include "model/basefiles/InstanciateurBase.h"
#include "model/basefiles/ZudParametresBase.h"
#include "model/basefiles/ZurUrizTrans.h"
#include "users/base/ZudFichierParametresUtilisateurs.h"
#include "users/login/GestionSessionsUtilisateurs.h"

namespace qv {

class TBaseXiUTI;
class TZudXiBaseUtilisateurs;

// What a base offers so that the peer serving it is told when this side closes it.
struct IServiceSignalementZurUrizDistante : IInterface {
  QV_INTERFACE("{731A1497-B035-411A-9EC9-0CEE57956283}");
  virtual void SignalerFermeture() = 0;
};

// "PARAMBASE" of the users base, version 4.0.1.0: it holds the stored policy "PSM".
class TZudDonneeParametresBaseUTI : public TZudDonneeParametresBase {
  QV_CLASSE(TZudDonneeParametresBaseUTI, TZudDonneeParametresBase)
  explicit TZudDonneeParametresBaseUTI(TRef<IInfosZurUriz> AInfosZurUriz);
};

// The interlocutor value of every users-base store.
inline constexpr int32_t KFonctionsInterlocuteurBaseUTI = 0x2000;

// The 22 stored tables in their order of registration (the first only for files older than 4).
inline constexpr size_t KNombreTablesStockeesUTI = 22;
const std::array<const char*, KNombreTablesStockeesUTI>& NomsTablesStockeesUTI();

class TZurUrizUTI : public TAvecInterfaces<TZurUrizTrans, IProduitsAcceptesZurUriz>, public IZurUrizUTI {
public:
  // APersonnalisation: the instancier that built the pair (its files, context, formats).
  TZurUrizUTI(int32_t AMode, TBaseXiUTI* ABaseXi, uint32_t AOptions, TRef<IPersonnalisationZurUriz> APersonnalisation,
              TypeApplicationZurUriz AInformationsProduit);
  ~TZurUrizUTI() override;

  TBaseXiUTI* BaseXiUTI() const { return FBaseUTI; }

  // Version 8.0.8.AQuatriemeNumero is written from here on; AProduitsAcceptes: bit N accepts
  // the files of product N besides the owner's.
  void DefinirProduit(uint8_t AProduitProprietaire, uint8_t AQuatriemeNumero, uint32_t AProduitsAcceptes);
  bool ProduitAccepte(uint8_t ACode) override;
  const TypeVersion& VersionProduitUTI() const { return FVersionProduitUTI; }
  uint8_t ProduitProprietaire() const { return FProduitProprietaire; }
  uint32_t ProduitsAcceptes() const { return FProduitsAcceptes; }
  bool AccesPartage() const { return FAccesPartage; }

  // The managers of the initial articles of the data servers, secondary servers, users,
  // groups and assignments (any may be nil), declared on the base in that order.
  struct TypeGestionnairesInitiaux {
    TRef<IGestionnaireArticlesInitiaux> ServeursDonnees, ServeursSecondaires, Utilisateurs, Groupes, Affectations;
  };
  void DefinirGestionnairesArticlesInitiaux(TypeGestionnairesInitiaux AGestionnaires);

  // The count checks of the data servers, then of the secondary servers.
  void EcrireControlesServeurs(IFormatter& AFormateur);
  void LireControlesServeurs(IFormatter& AFormateur);

  // The stored table registered under ANom (nil when that table has no stored form here).
  TZudXiBaseUtilisateurs* Stockee(const std::string& ANom) const;
  // The stored policy, created with the parameters.
  TZudParametresSaisieMotsDePasse& ParametresSaisieMotsDePasseStockes() override;

  // The base being read is of the product's own layout when its first three numbers are
  // not above those this program writes.
  int32_t VerifierVersionLue(IListeZudFormatterClass& AListe, int32_t ACode, TClasseZudFormatter AClasse,
                             const TypeVersion& AVersionLue, uint8_t AProduit, TRef<IResultat>& AErreur) override;

protected:
  void DeclarerZudDonnees() override;
  void DeclarerZudDonneesParametres() override;
  void CopierReglagesDepuis(TZurUriz& ASource) override;

private:
  void DeclarerGestionnairesInitiaux();

  TBaseXiUTI* FBaseUTI;  // not owned
  TypeVersion FVersionProduitUTI;
  uint8_t FProduitProprietaire = 0;
  uint32_t FProduitsAcceptes = 0;
  bool FAccesPartage = false;
  TypeGestionnairesInitiaux FGestionnaires;
  TZudParametresSaisieMotsDePasse* FPolitique = nullptr;  // owned by "PARAMBASE"
  std::array<TZudXiBaseUtilisateurs*, KNombreTablesStockeesUTI> FTables{};
};

// Builds the pair (users base, store) for a mode: 0 the base in service, 1 a working copy.
class TInstanciateurBaseUTI : public TCustomInstanciateurBase {
public:
  // AOctetCreation is kept by the base (2 on the server).
  TInstanciateurBaseUTI(TRef<IInformationApplication> AInformationApplication,
                        TRef<IAccesseurLectureSessionCourante> AAccesseurSession,
                        TRef<INotifieurEventImpactantSession> ANotifieurSession, uint8_t AOctetCreation);

  void CreerBase(int32_t ANumero, TBaseXi*& ABaseXi, TZurUriz*& AZurUriz) override;
  TRef<IFichierZurUriz> CreerFichierZurUriz(TZurUriz* AZurUriz) override;
  TRef<IListeZudFormatterClass> CreerListeZudFormatterClass() override;
  IInterlocuteur* InterlocuteurPublic() override { return nullptr; }

  const TRef<IInformationApplication>& InformationApplication() const { return FInformationApplication; }

protected:
  // The base and store as the pair is built; the caller owns both.
  virtual void CreerPaire(int32_t AMode, uint8_t AOptionsContexte, TBaseXiUTI*& ABase, TZurUrizUTI*& AZurUriz);

private:
  TRef<IInformationApplication> FInformationApplication;
  TRef<IAccesseurLectureSessionCourante> FAccesseurSession;
  TRef<INotifieurEventImpactantSession> FNotifieurSession;
  uint8_t FOctetCreation;
};

// What the client side adds: the context options, publication on its channel, the store's
// command notifications and the run-time state of servers, and the product's own objects.
class TInstanciateurBaseUTIClient : public TInstanciateurBaseUTI {
public:
  using TProcAjoutObjetsSpecifiques = std::function<void(TBaseXiUTI&, TZurUrizUTI&)>;

  // AFournisseur may be nil (nothing is published); ACanal is 4 on the server.
  TInstanciateurBaseUTIClient(TRef<IInformationApplication> AInformationApplication,
                              TRef<IAccesseurLectureSessionCourante> AAccesseurSession,
                              TRef<INotifieurEventImpactantSession> ANotifieurSession, uint8_t AOctetCreation,
                              uint8_t AOptionsContexte, TRef<IFournisseurInterlocuteur> AFournisseur, int32_t ACanal,
                              TProcAjoutObjetsSpecifiques AAjoutObjetsSpecifiques = nullptr);

  void CreerBase(int32_t ANumero, TBaseXi*& ABaseXi, TZurUriz*& AZurUriz) override;
  // The closing of the store told to its peer first, when the base offers that service.
  void DetacherZurUriz(TZurUriz* AZurUriz) override;
  IInterlocuteur* InterlocuteurPublic() override;

private:
  uint8_t FOptionsContexte;
  TRef<IFournisseurInterlocuteur> FFournisseur;
  int32_t FCanal;
  TProcAjoutObjetsSpecifiques FAjoutObjetsSpecifiques;
  TRef<IInterlocuteur> FInterlocuteurPublic;
};

// The product's stamp on the store: this program writes 8.0.8.4 as product 4.
void DefinirProduitQV(TZurUrizUTI& AZurUriz);

}  // namespace qv
