// TZudFormatter: the binary formatter of a base file, with the operations that read and
// write its sections (head and parameters, stored data blocks, modification commands),
// empty here and filled by the base-file formatter. TListeZudFormatterClass: per kind of
// base, the formatter class that writes it and the classes that read its generations,
// chosen by the file's first two bytes.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/base/Version.h"
#include "core/crypto/ChiffreurBase.h"
#include "core/serialisation/BinaryFormatter.h"
#include "core/serialisation/Resultat.h"

namespace qv {

class TCommandeModification;
class TCustomZudDonnee;
class TZudFormatter;

// The section operations of a base-file formatter; the formatter answers IFormatter too.
struct IZudFormatter : IInterface {
  QV_INTERFACE("{C7CE68D5-9BC1-43B9-AD49-890A4CF81D71}");
  virtual TRef<IResultat> LireEnteteEtParametres() = 0;
  virtual bool DonneeSuivante() = 0;
  virtual TRef<IResultat> LireDonnee(TCustomZudDonnee*& ADonnee) = 0;
  virtual bool CommandeSuivante() = 0;
  // ACommande: owned by the caller.
  virtual TRef<IResultat> LireCommande(TCommandeModification*& ACommande) = 0;
  virtual TRef<IResultat> EcrireEnteteEtParametres() = 0;
  virtual TRef<IResultat> EcrireDonnee(TCustomZudDonnee& ADonnee) = 0;
  virtual TRef<IResultat> EcrireCommande(TCommandeModification& ACommande) = 0;
};

struct IZudTranslateurNomZudDonnee : IInterface {
  QV_INTERFACE("{AB69B256-2F5A-4B71-80F4-A321DA8A1CF4}");
  virtual std::string TraduireNomZudDonnee(const std::string& ANom, const TypeVersion& AVersion) = 0;
};

// The class functions of a formatter class, and how to make one over another formatter.
class TMetaClasseZudFormatter {
public:
  virtual ~TMetaClasseZudFormatter() = default;
  virtual std::string Nom() const = 0;
  // A new formatter over the stream of AFormateur, with its encoding; the stream is not owned.
  virtual TZudFormatter* Creer(IFormatter& AFormateur) const = 0;
  virtual const TEncodage& Encodage() const = 0;
  virtual bool AccepteSignature(uint16_t ASignature, const std::string& AExtension, IFormatter& AFormateur) const = 0;
  virtual int32_t OptionFormat() const = 0;
  virtual uint8_t ProduitFormat() const = 0;
};
using TClasseZudFormatter = const TMetaClasseZudFormatter*;

// The class functions of T (its static Encodage, AccepteSignature, …) as a class reference
// of kind TBase.
template <class T, class TBase>
struct TMetaClasseZudFormatterDe : TBase {
  std::string Nom() const override { return T::ClasseStatique().Nom(); }
  TZudFormatter* Creer(IFormatter& AFormateur) const override { return ::qv::Creer<T>(AFormateur); }
  const TEncodage& Encodage() const override { return T::Encodage(); }
  bool AccepteSignature(uint16_t S, const std::string& E, IFormatter& F) const override { return T::AccepteSignature(S, E, F); }
  int32_t OptionFormat() const override { return T::OptionFormat(); }
  uint8_t ProduitFormat() const override { return T::ProduitFormat(); }
};

// The class reference of T.
template <class T>
TClasseZudFormatter ClasseZudFormatter() {
  static const TMetaClasseZudFormatterDe<T, TMetaClasseZudFormatter> LMeta;
  return &LMeta;
}

class TZudFormatter : public TAvecInterfaces<TBinaryFormatter, IZudFormatter, IZudTranslateurNomZudDonnee> {
  QV_CLASSE(TZudFormatter, TBinaryFormatter)
  // Over the stream of AFormateur, with its encoding; the stream is not owned.
  explicit TZudFormatter(IFormatter& AFormateur);

  TRef<IResultat> LireEnteteEtParametres() override { return nullptr; }
  bool DonneeSuivante() override { return false; }
  TRef<IResultat> LireDonnee(TCustomZudDonnee*& ADonnee) override;
  bool CommandeSuivante() override { return false; }
  TRef<IResultat> LireCommande(TCommandeModification*& ACommande) override;
  TRef<IResultat> EcrireEnteteEtParametres() override { return nullptr; }
  TRef<IResultat> EcrireDonnee(TCustomZudDonnee&) override { return nullptr; }
  TRef<IResultat> EcrireCommande(TCommandeModification&) override { return nullptr; }
  std::string TraduireNomZudDonnee(const std::string& ANom, const TypeVersion&) override { return ANom; }
  // Only the two-letter alias of a command class travels: written in place of the class's
  // own meta-information, and read back as the class it stands for.
  void EcrireMetaInfo(IMetaInfo* AMetaInfo) override;
  TRef<IMetaInfo> LireMetaInfo() override;
  // 1 success, -1 failure.
  virtual int32_t LireVersionEtInfosChiffrement(TypeVersion& AVersion, uint8_t& AProduit, TypeInfosChiffrementBase& AInfos) = 0;

  static const TEncodage& Encodage() { return TEncodage::UTF8(); }
  static bool AccepteSignature(uint16_t, const std::string&, IFormatter&) { return false; }
  static int32_t OptionFormat() { return 0; }

  // The base file this formatter was made for (its own interface, known to the base files),
  // nil for a formatter made over another formatter; not owned.
  IInterface* Fichier() const { return FFichier; }
  void SetFichier(IInterface* AFichier) { FFichier = AFichier; }

private:
  IInterface* FFichier = nullptr;
};

struct IListeZudFormatterClass : IInterface {
  QV_INTERFACE("{2010B855-F1C3-4C45-8AEF-4FFC27F847D0}");
  virtual TClasseZudFormatter ClasseCourante() = 0;
  // Files are reached through their formatter and extension (ClassePourFormateur).
  virtual TClasseZudFormatter ClassePourFichier(IFormatter& AFormateur, const std::string& AExtension) = 0;
  virtual TClasseZudFormatter ClassePourFormateur(IFormatter& AFormateur, const std::string& AExtension) = 0;
  // 1 success, -1 no class or a failed or empty version, -2 an exception, -3 no such file.
  virtual int32_t TesterFichier(const std::string& ANomFichier, TClasseZudFormatter& AClasse, TypeVersion& AVersion,
                                uint8_t& AProduit, TypeInfosChiffrementBase& AInfos) = 0;
  virtual int32_t TesterFormateur(IFormatter& AFormateur, const std::string& AExtension, TClasseZudFormatter& AClasse,
                                  TypeVersion& AVersion, uint8_t& AProduit, TypeInfosChiffrementBase& AInfos) = 0;
};

class TListeZudFormatterClass : public TAvecInterfaces<TObjetInterfacable, IListeZudFormatterClass> {
  QV_CLASSE(TListeZudFormatterClass, TObjetInterfacable)
  TListeZudFormatterClass() : TAvecInterfaces(true) {}
  void AfterConstruction() override;

  TClasseZudFormatter ClasseCourante() override { return ClasseEcriture; }
  const std::vector<TClasseZudFormatter>& ClassesLecture() const { return Classes; }
  TClasseZudFormatter ClassePourFichier(IFormatter& AFormateur, const std::string& AExtension) override {
    return ClassePourFormateur(AFormateur, AExtension);
  }
  TClasseZudFormatter ClassePourFormateur(IFormatter& AFormateur, const std::string& AExtension) override;
  int32_t TesterFichier(const std::string& ANomFichier, TClasseZudFormatter& AClasse, TypeVersion& AVersion, uint8_t& AProduit,
                        TypeInfosChiffrementBase& AInfos) override;
  int32_t TesterFormateur(IFormatter& AFormateur, const std::string& AExtension, TClasseZudFormatter& AClasse,
                          TypeVersion& AVersion, uint8_t& AProduit, TypeInfosChiffrementBase& AInfos) override;

protected:
  // Fills ClasseEcriture and Classes.
  virtual void DeclarerClasses() = 0;
  TClasseZudFormatter ClasseEcriture = nullptr;
  std::vector<TClasseZudFormatter> Classes;
};

}  // namespace qv
