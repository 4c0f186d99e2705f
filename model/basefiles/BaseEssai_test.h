// What the base-file tests share: a small loaded base with blocks whose contents are plain
// bytes, and commands that are plain texts recorded in the order they are played.
#pragma once

#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/base/Objet.h"
#include "core/serialisation/ExceptionSerialisable.h"
#include "model/basefiles/FichierZurUriz.h"

namespace qv::test {

class TDonneeEssai : public TObjet, public TDonneeFichierBase {
public:
  TDonneeEssai(std::string ANom, std::string AContenu) : FNom(std::move(ANom)), FContenu(std::move(AContenu)) {}

  std::string NomDonnee() const override { return FNom; }
  std::string NomClasseDonnee() const override { return "TDonneeEssai"; }
  bool Ignoree() const override { return FIgnoree; }
  void EcrireContenu(IFormatter& F) override {
    if (FEchecEcriture) throw std::runtime_error("disque imaginaire plein");
    // A block that reports what it could not write, as a table holding a local article does.
    if (FErreurEcriture) throw EExceptionSerializationZudDonnee(InterfaceDe<IResultat>(Creer<TErreur>("article local")));
    F.EcrireString(FContenu);
  }
  TRef<IResultat> LireContenu(IFormatter& F, int64_t) override {
    FContenu = F.LireString();
    // A reader that leaves bytes of its section behind.
    if (FLectureCourte) F.GetStream().SetPosition(F.GetStream().Position() - 1);
    return nullptr;
  }

  std::string FNom;
  std::string FContenu;
  bool FIgnoree = false;
  bool FEchecEcriture = false;
  bool FErreurEcriture = false;
  bool FLectureCourte = false;
};

class TBaseEssai : public TObjet, public IBaseFichierZud {
public:
  TypeEnteteAEcrire EnteteAEcrire() override { return FEntete; }
  void AppliquerEntete(const TypeEnteteFichierBase& AEntete) override { FEnteteLue = AEntete; }
  void FinLectureParametres() override { ++FFinsLectureParametres; }
  TDonneeFichierBase* ChercherZudDonnee(const std::string& ANom) override {
    for (TDonneeEssai* L : FDonnees)
      if (L->FNom == ANom) return L;
    return nullptr;
  }
  void AvantPremiereCommande() override {
    if (FRefusCommandes) throw EExceptionLectureCommandesSurConversion();
  }
  void LireEtExecuterCommande(IFormatter& F, int64_t) override { FCommandes.push_back(F.LireString()); }
  TypeModeOuvertureFichier ModeEnVigueur() override { return FMode; }
  TObjet* ObjetBaseXi() override { return nullptr; }

  TypeEnteteAEcrire FEntete = EnteteParDefaut();
  TypeEnteteFichierBase FEnteteLue;
  std::vector<TDonneeEssai*> FDonnees;  // not owned
  std::vector<std::string> FCommandes;
  int FFinsLectureParametres = 0;
  bool FRefusCommandes = false;
  TypeModeOuvertureFichier FMode = GOF_LectureEcriture;

  static TypeEnteteAEcrire EnteteParDefaut() {
    TypeEnteteAEcrire L;
    L.VersionProduit.Numeros = {2024, 1, 3, 7};
    L.Produit = PVX_QV;
    L.GenreApplication = DIZ_ServeurDonnees;
    L.Pays = BELGIQUE;
    L.NombreZudDonnees = 0;
    L.Flags = 0x00A5005A;
    L.IdentifiantBase = "{0B7E5D8C-1F2A-4C3B-9D4E-5F6A7B8C9D0E}";
    // Fixed key material, so that written files are the same from run to run.
    L.InfosChiffrement = TypeInfosChiffrementBase::Create(TypeOctets(36, 0x11), TypeOctets(36, 0x22), false);
    return L;
  }
};

// A command section as the command writer makes it: the tag, the size and a text.
inline TypeOctets SectionCommande(const std::string& ATexte) {
  TFluxMemoire LFlux;
  std::unique_ptr<TBinaryFormatter, TLibererObjet> F(Creer<TBinaryFormatter>(TEncodage::UTF8(), &LFlux, false));
  TFormatFichierBase LFormat(KFormatBaseQv, *F, "travail");
  LFormat.EcrireCommande([&](IFormatter& AFormateur) { AFormateur.EcrireString(ATexte); });
  return LFlux.Octets();
}

using TypeLignes = std::vector<std::string>;

// A stored table of plain rows; it notes the states it enters, and 100 + those it leaves.
class TTableEssai : public TDonneeFichierBase {
public:
  TTableEssai(std::string ANom, std::vector<uint8_t>* AEtats) : FNom(std::move(ANom)), FEtats(AEtats) {}
  std::string NomDonnee() const override { return FNom; }
  std::string NomClasseDonnee() const override { return "TTableEssai"; }
  bool EstTableStockee() const override { return true; }
  void EcrireContenu(IFormatter& F) override {
    F.EcrireInteger(static_cast<int32_t>(FLignes.size()));
    for (const std::string& L : FLignes) F.EcrireString(L);
  }
  TRef<IResultat> LireContenu(IFormatter& F, int64_t ATaille) override {
    const int32_t LNombre = F.LireInteger();
    if (LNombre < 0 || LNombre > ATaille) throw EExceptionLectureStream();
    FLignes.clear();
    for (int32_t I = 0; I < LNombre; ++I) FLignes.push_back(F.LireString());
    return nullptr;
  }
  void EntrerEtat(uint8_t A) override {
    if (FEtats) FEtats->push_back(A);
  }
  void QuitterEtat(uint8_t A) override {
    if (FEtats) FEtats->push_back(static_cast<uint8_t>(100 + A));
  }

  std::string FNom;
  TypeLignes FLignes;
  std::vector<uint8_t>* FEtats;
};

}  // namespace qv::test
